<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CServiceSelector</name>
    <message>
        <source>Sort by server</source>
        <translation>서버별 정렬</translation>
    </message>
    <message>
        <source>Sort by service</source>
        <translation>서비스별 정렬</translation>
    </message>
</context>
</TS>
