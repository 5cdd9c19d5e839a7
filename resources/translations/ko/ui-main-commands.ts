<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CCommands</name>
    <message>
        <source>&amp;Start monitoring</source>
        <translation>모니터링 시작(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top monitoring</source>
        <translation>모니터링 중지(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>찾기...</translation>
    </message>
    <message>
        <source>Find servers, services and notifications.</source>
        <translation>서버, 서비스, 알림을 찾습니다.</translation>
    </message>
    <message>
        <source>Program &amp;options</source>
        <translation>프로그램 옵션(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Icon</source>
        <translation>아이콘(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>그래프(&amp;G)</translation>
    </message>
    <message>
        <source>L&amp;ogGraph</source>
        <translation>로그 그래프(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>로그(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Notification Log</source>
        <translation>알림 로그(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>요약(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>영어(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>한국어(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;XP Look</source>
        <translation>XP 스타일(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Report Wizard</source>
        <translation>보고서 마법사(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;eport scheduling</source>
        <translation>보고서 예약(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;HTML View</source>
        <translation>HTML 보기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Notification Settings</source>
        <translation>알림 설정(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete log</source>
        <translation>로그 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>&amp;PING Util</source>
        <translation>PING 유틸리티(&amp;P)</translation>
    </message>
    <message>
        <source>SN&amp;MP Util</source>
        <translation>SNMP 유틸리티(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Renewo</source>
        <translation>Renewo(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;User tools...</source>
        <translation>사용자 도구(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>계단식 배열(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>바둑판식 배열(&amp;T)</translation>
    </message>
    <message>
        <source>Window tabs</source>
        <translation>창 탭</translation>
    </message>
    <message>
        <source>&amp;Help topics</source>
        <translation>도움말 항목(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvane Network Monitor</source>
        <translation>Quorvane Network Monitor 정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New ServerGroup...</source>
        <translation>새 서버 그룹(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;New Server...</source>
        <translation>새 서버(&amp;N)...</translation>
    </message>
    <message>
        <source>New &amp;Service...</source>
        <translation>새 서비스(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Scan Services...</source>
        <translation>서비스 검색(&amp;S)...</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>속성(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Copy properties...</source>
        <translation>속성 복사(&amp;C)...</translation>
    </message>
    <message>
        <source>New Notification &amp;group...</source>
        <translation>새 알림 그룹(&amp;G)...</translation>
    </message>
    <message>
        <source>New &amp;Notification...</source>
        <translation>새 알림(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Expand (Unfold)</source>
        <translation>펼치기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Collapse (Fold)</source>
        <translation>접기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CServiceCommands</name>
    <message>
        <source>Change the current flag of monitoring: /%1/%2</source>
        <translation>모니터링 여부 변경 중: /%1/%2</translation>
    </message>
    <message>
        <source>Processing: /%1/%2</source>
        <translation>처리 중: /%1/%2</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <translation>모니터링(&amp;M)</translation>
    </message>
    <message>
        <source>all ON</source>
        <translation>모두 켜기</translation>
    </message>
    <message>
        <source>all OFF</source>
        <translation>모두 끄기</translation>
    </message>
    <message>
        <source>No&amp;tifications</source>
        <translation>알림(&amp;T)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>switch</comment>
        <translation>켜기</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>switch</comment>
        <translation>끄기</translation>
    </message>
</context>
</TS>
