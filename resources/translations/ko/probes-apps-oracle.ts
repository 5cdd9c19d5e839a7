<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>OracleProbe</name>
    <message>
        <source>Monitor ORACLE server.</source>
        <translation>ORACLE 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
