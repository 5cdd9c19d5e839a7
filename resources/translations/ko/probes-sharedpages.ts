<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CNoNotificationDlg</name>
    <message>
        <source>You did not select any notification.
If a notification is not set, Quorvane cannot send message to you when detects service DOWN.
Select a notification?</source>
        <translation>알림을 선택하지 않았습니다.
알림이 없으면 서비스 장애를 발견해도 메시지를 보낼 수 없습니다.
알림을 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Do not ask next time</source>
        <translation>다시 묻지 않기</translation>
    </message>
</context>
<context>
    <name>CPageAlert</name>
    <message>
        <source>Alert</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Quorvane sends notification when detects service DOWN by using specified notification.
Select a Notification(Notification Group) from the combo box.</source>
        <translation>서비스 장애를 발견하면 지정한 알림으로 알려 드립니다.
목록에서 알림(알림 그룹)을 선택하십시오.</translation>
    </message>
    <message>
        <source>Notifications :</source>
        <translation>알림 :</translation>
    </message>
    <message>
        <source>Alert condition</source>
        <translation>경고 조건</translation>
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
        <source>DOWN alert after service was down </source>
        <translation>장애가 다음 횟수에 이르면 경고: </translation>
    </message>
    <message>
        <source>times out of  recent</source>
        <translation>회 / 최근 폴링 수</translation>
    </message>
    <message>
        <source>DOWN alert after service was down</source>
        <translation>장애가 다음 횟수만큼 이어지면 경고:</translation>
    </message>
    <message>
        <source>times contiuously</source>
        <translation>회 연속</translation>
    </message>
    <message>
        <source>Alert Interval</source>
        <translation>경고 간격</translation>
    </message>
    <message>
        <source>Interval :</source>
        <translation>간격 :</translation>
    </message>
    <message>
        <source>You can not select [DOWN alert] with the others simultaneously.
Condition [DOWN alert] contains the others.</source>
        <translation>[장애 경고]는 다른 장애 조건과 함께 선택할 수 없습니다.
[장애 경고] 조건이 다른 조건을 포함합니다.</translation>
    </message>
    <message>
        <source>You must select one or more out of Alert conditions.</source>
        <translation>경고 조건을 하나 이상 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>CPageMonitor</name>
    <message>
        <source>Monitoring</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>서비스 이름</translation>
    </message>
    <message>
        <source>A name tells this service from the server&apos;s others of the same type.</source>
        <translation>이름을 붙이면 한 서버의 같은 종류 서비스를 구별할 수 있습니다.</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>폴링</translation>
    </message>
    <message>
        <source>The service is polled once in each monitoring cycle, on the days and at the hours of its schedule.</source>
        <translation>서비스는 일정에 정한 요일과 시간대에 모니터링 주기마다 한 번 폴링됩니다.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>&amp;Scheduling...</source>
        <translation>일정(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>CScheduleDlg</name>
    <message>
        <source>Scheduling</source>
        <translation>일정</translation>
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
        <source>Selected days of the week</source>
        <translation>선택한 요일</translation>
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
        <source>Between</source>
        <translation>지정한 시간대</translation>
    </message>
    <message>
        <source>and</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Please select day.</source>
        <translation>요일을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CommonSettings</name>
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
        <source>Alert at 6 hours interval</source>
        <translation>6시간 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert only once</source>
        <translation>한 번만 경고</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
</context>
</TS>
