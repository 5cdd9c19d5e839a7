<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CReportTexts</name>
    <message>
        <source>Creating graph : %1/%2</source>
        <translation>그래프 만드는 중 : %1/%2</translation>
    </message>
    <message>
        <source>Cannot copy %1
Access is denied. The source file may be in use.</source>
        <translation>%1을(를) 복사할 수 없습니다.
액세스가 거부되었습니다. 원본 파일을 사용 중일 수 있습니다.</translation>
    </message>
</context>
</TS>
