<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CInfoPageRenderer</name>
    <message>
        <source>DOWN alert.</source>
        <translation>DOWN 알림.</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down %1 of %2 times recently.</source>
        <translation>최근 %2번 중 %1번 서비스가 다운되면 DOWN 알림.</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down %1 times sequentially.</source>
        <translation>서비스가 연속 %1번 다운되면 DOWN 알림.</translation>
    </message>
    <message>
        <source>UP alert.</source>
        <translation>UP 알림.</translation>
    </message>
    <message>
        <source>Alert when detects DOWN</source>
        <translation>DOWN을 감지할 때마다 알림</translation>
    </message>
    <message>
        <source>Alert at 30 minutes interval</source>
        <translation>30분 간격으로 알림</translation>
    </message>
    <message>
        <source>Alert at an hour interval</source>
        <translation>1시간 간격으로 알림</translation>
    </message>
    <message>
        <source>Alert at 6 hour interval</source>
        <translation>6시간 간격으로 알림</translation>
    </message>
    <message>
        <source>Alert only once</source>
        <translation>한 번만 알림</translation>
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
