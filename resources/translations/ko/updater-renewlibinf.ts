<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RenewLibInf</name>
    <message>
        <source>Quorvane Network Monitor is running.
Please, terminate Quorvane Network Monitor before updating.</source>
        <translation>Quorvane Network Monitor가 실행 중입니다.
업데이트하기 전에 Quorvane Network Monitor를 종료하십시오.</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>업데이트 오류</translation>
    </message>
</context>
</TS>
