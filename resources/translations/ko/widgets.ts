<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Application</name>
    <message>
        <source>%1 has no display to show its windows on: start it on a desktop (with DISPLAY set).</source>
        <translation>%1에는 창을 보여 줄 디스플레이가 없습니다: 데스크톱에서(DISPLAY를 설정하고) 시작하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot reach the display to show its windows on: start it on a desktop that is running.</source>
        <translation>%1에서 창을 보여 줄 디스플레이에 연결할 수 없습니다: 실행 중인 데스크톱에서 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Quorvane 도움말</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
</context>
<context>
    <name>CProgressDialog</name>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
</TS>
