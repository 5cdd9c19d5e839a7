<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>COutputBar</name>
    <message>
        <source>Monitoring results</source>
        <translation>모니터링 결과</translation>
    </message>
    <message>
        <source>Monitoring &amp;results</source>
        <translation>모니터링 결과(&amp;R)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>All Selected </source>
        <translation>선택 항목 전체</translation>
    </message>
    <message>
        <source>Errors Selected</source>
        <translation>선택 항목 오류</translation>
    </message>
</context>
<context>
    <name>COutputLogView</name>
    <message>
        <source>&amp;Release Scroll Lock</source>
        <translation>스크롤 잠금 해제(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Find Service in Network</source>
        <translation>네트워크에서 서비스 찾기(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ind Server in Network</source>
        <translation>네트워크에서 서버 찾기(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>속성(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>CResultDetailDlg</name>
    <message>
        <source>View Monitoring results</source>
        <translation>모니터링 결과 보기</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>닫기(&amp;E)</translation>
    </message>
    <message>
        <source>Up(&amp;A)</source>
        <translation>위로(&amp;A)</translation>
    </message>
    <message>
        <source>Down(&amp;Z)</source>
        <translation>아래로(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Monitoring results</source>
        <translation>모니터링 결과</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>시간 :</translation>
    </message>
    <message>
        <source>Server :</source>
        <translation>서버 :</translation>
    </message>
    <message>
        <source>Service :</source>
        <translation>서비스 :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>상태 :</translation>
    </message>
    <message>
        <source>Reply code :</source>
        <translation>응답 코드 :</translation>
    </message>
    <message>
        <source>Reply message :</source>
        <translation>응답 메시지 :</translation>
    </message>
    <message>
        <source>Time : %1<byte value="xd"/>
Server : %2<byte value="xd"/>
Service : %3<byte value="xd"/>
%4 %5<byte value="xd"/>
Status : %6<byte value="xd"/>
Reply code : %7<byte value="xd"/>
Reply message : %8</source>
        <translation>시간 : %1<byte value="xd"/>
서버 : %2<byte value="xd"/>
서비스 : %3<byte value="xd"/>
%4 %5<byte value="xd"/>
결과 : %6<byte value="xd"/>
응답 코드 : %7<byte value="xd"/>
응답 메시지 : %8</translation>
    </message>
</context>
<context>
    <name>CResultsModel</name>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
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
</context>
</TS>
