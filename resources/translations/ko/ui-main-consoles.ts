<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CConsoleFrame</name>
    <message>
        <source>Select all or a servergroup or a server to display.</source>
        <translation>표시할 전체, 서버 그룹 또는 서버를 선택합니다.</translation>
    </message>
    <message>
        <source>Select the service type to display.</source>
        <translation>표시할 서비스 종류를 선택합니다.</translation>
    </message>
    <message>
        <source>Select status type to display.</source>
        <translation>표시할 상태를 선택합니다.</translation>
    </message>
    <message>
        <source>Select sorting type.</source>
        <translation>정렬 방식을 선택합니다.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Monitor on</source>
        <translation>모니터 켜짐</translation>
    </message>
    <message>
        <source>Monitor off</source>
        <translation>모니터 꺼짐</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Sort by server</source>
        <translation>서버별 정렬</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>이름별 정렬</translation>
    </message>
    <message>
        <source>Sort by service</source>
        <translation>서비스별 정렬</translation>
    </message>
</context>
<context>
    <name>CConsoleGraphView</name>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CConsoleIconModel</name>
    <message>
        <source>ServerGroup</source>
        <translation>서버 그룹</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>요청</translation>
    </message>
    <message>
        <source>Error count</source>
        <translation>오류 횟수</translation>
    </message>
    <message>
        <source>RTT (ms)</source>
        <translation>응답 시간(ms)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Reply code</source>
        <translation>응답 코드</translation>
    </message>
    <message>
        <source>Reply message</source>
        <translation>응답 메시지</translation>
    </message>
    <message>
        <source>No Career</source>
        <translation>기록 없음</translation>
    </message>
</context>
<context>
    <name>CConsoleIconView</name>
    <message>
        <source>Blink</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>큰 아이콘</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>작은 아이콘</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected items?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Processing: /%1/%2</source>
        <translation>처리 중: /%1/%2</translation>
    </message>
    <message>
        <source>&amp;Find Server in Network</source>
        <translation>네트워크에서 서버 찾기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Find Service in Network</source>
        <translation>네트워크에서 서비스 찾기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>로그(&amp;L)</translation>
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
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>속성(&amp;R)...</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>&amp;Change Icon...</source>
        <translation>아이콘 변경(&amp;C)...</translation>
    </message>
</context>
</TS>
