<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CProductLibrary</name>
    <message>
        <source>Cannot find %1.</source>
        <translation>%1 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read PreCheckForUpdate function.</source>
        <translation>PreCheckForUpdate 함수를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>%1 값을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The list is not signed with the publisher&apos;s key.</source>
        <translation>목록이 배포자의 키로 서명되어 있지 않습니다.</translation>
    </message>
</context>
</TS>
