<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CInfoPageRenderer</name>
    <message>
        <source>DOWN alert.</source>
        <translation>장애 경고.</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down %1 of %2 times recently.</source>
        <translation>최근 %2회 중 %1회 장애 시 장애 경고.</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down %1 times sequentially.</source>
        <translation>연속 %1회 장애 시 장애 경고.</translation>
    </message>
    <message>
        <source>UP alert.</source>
        <translation>복구 경고.</translation>
    </message>
    <message>
        <source>Alert when detects DOWN</source>
        <translation>장애를 발견할 때마다 경고</translation>
    </message>
    <message>
        <source>Alert at 30 minutes interval</source>
        <translation>30분 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert at an hour interval</source>
        <translation>1시간 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert at 6 hour interval</source>
        <translation>6시간 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert only once</source>
        <translation>한 번만 경고</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
</TS>
