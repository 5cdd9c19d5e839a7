<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CStationApp</name>
    <message>
        <source>The same account already has running Quorvane.</source>
        <translation>같은 계정에서 Quorvane이 이미 실행 중입니다.</translation>
    </message>
</context>
</TS>
