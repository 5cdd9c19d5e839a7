<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CProbePage</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Please enter a port between 1 and 65535.</source>
        <translation>1에서 65535 사이의 포트를 입력하십시오.</translation>
    </message>
    <message>
        <source>User ID or Password is invalid.</source>
        <translation>사용자 ID 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP 주소 :</translation>
    </message>
</context>
<context>
    <name>CServiceBase</name>
    <message>
        <source>Response time</source>
        <translation>응답 시간</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>%1 ~ %2</source>
        <translation>%1시 ~ %2시</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>7 days a week</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>24 hours a day</source>
        <translation>하루 24시간</translation>
    </message>
    <message>
        <source>DOWN alert</source>
        <translation>장애 경고</translation>
    </message>
    <message>
        <source>UP alert</source>
        <translation>복구 경고</translation>
    </message>
    <message>
        <source>DOWN alert after service was DOWN %1 times out of recent %2 times</source>
        <translation>최근 %2회 중 %1회 장애 시 장애 경고</translation>
    </message>
    <message>
        <source>DOWN alert after service was down %1 times continuously</source>
        <translation>연속 %1회 장애 시 장애 경고</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Alert condition</source>
        <translation>경고 조건</translation>
    </message>
    <message>
        <source>Alert Interval</source>
        <translation>경고 간격</translation>
    </message>
    <message>
        <source>RTT exceeded threshold value.</source>
        <translation>응답 시간이 임계값을 넘었습니다.</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>CValuePickerDlg</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
</TS>
