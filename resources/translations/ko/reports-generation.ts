<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CExportLogProgressDlg</name>
    <message>
        <source>Scanning...</source>
        <translation>검색하는 중...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>RTT(ms)</source>
        <translation>응답 시간(ms)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Reply code</source>
        <translation>응답 코드</translation>
    </message>
    <message>
        <source>Reply message</source>
        <translation>응답 메시지</translation>
    </message>
    <message>
        <source>Record count : %1</source>
        <translation>레코드 수 : %1</translation>
    </message>
</context>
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
