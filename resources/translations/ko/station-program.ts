<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CStationApp</name>
    <message>
        <source>The same account already has running Quorvane.</source>
        <translation>같은 계정에서 Quorvane이 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Quorvane has no display to show its windows on: start it on a desktop (with DISPLAY set), or with QT_QPA_PLATFORM=offscreen to monitor without windows.</source>
        <translation>Quorvane이 창을 보여 줄 디스플레이가 없습니다: 데스크톱에서(DISPLAY를 설정하고) 시작하거나, 창 없이 감시하려면 QT_QPA_PLATFORM=offscreen으로 시작하십시오.</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the display to show its windows on: start it on a desktop that is running, or with QT_QPA_PLATFORM=offscreen to monitor without windows.</source>
        <translation>Quorvane이 창을 보여 줄 디스플레이에 연결할 수 없습니다: 실행 중인 데스크톱에서 시작하거나, 창 없이 감시하려면 QT_QPA_PLATFORM=offscreen으로 시작하십시오.</translation>
    </message>
</context>
</TS>
