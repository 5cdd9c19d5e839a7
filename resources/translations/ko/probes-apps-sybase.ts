<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SybaseProbe</name>
    <message>
        <source>Monitor Sybase database server.</source>
        <translation>Sybase 데이터베이스 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
