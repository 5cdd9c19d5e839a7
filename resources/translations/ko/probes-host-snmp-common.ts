<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Snmp</name>
    <message>
        <source>MIB Viewer</source>
        <translation>MIB 보기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>찾기(&amp;F)</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>Select an object to monitor.</source>
        <translation>감시할 객체를 선택하십시오.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Find what :</source>
        <translation>찾을 내용 :</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>대/소문자 구분(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>아래로(&amp;D)</translation>
    </message>
    <message>
        <source>Direction :</source>
        <translation>방향 :</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>다음 찾기(&amp;N)</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Unknown or invalid OID specified. (%1)</source>
        <translation>알 수 없거나 올바르지 않은 OID입니다. (%1)</translation>
    </message>
    <message>
        <source>No such object</source>
        <translation>해당 객체가 없습니다</translation>
    </message>
    <message>
        <source>No such instance</source>
        <translation>해당 인스턴스가 없습니다</translation>
    </message>
    <message>
        <source>End of MIB view</source>
        <translation>MIB 범위의 끝입니다</translation>
    </message>
    <message>
        <source>SNMP Connection</source>
        <translation>SNMP 연결</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
    <message>
        <source>The SNMP agent of the server answers on UDP port 161, in SNMP version 1. Enter the community that it grants read access to.</source>
        <translation>서버의 SNMP 에이전트는 UDP 포트 161에서 SNMP 버전 1로 응답합니다. 에이전트가 읽기 권한을 주는 커뮤니티를 입력하십시오.</translation>
    </message>
    <message>
        <source>Community :</source>
        <translation>커뮤니티 :</translation>
    </message>
    <message>
        <source>Community string is required.</source>
        <translation>커뮤니티 문자열을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Select a managed item</source>
        <translation>관리 항목 선택</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Equal to (==)</source>
        <translation>같음 (==)</translation>
    </message>
    <message>
        <source>Not equal (!=)</source>
        <translation>같지 않음 (!=)</translation>
    </message>
    <message>
        <source>Less than (&lt;)</source>
        <translation>보다 작음 (&lt;)</translation>
    </message>
    <message>
        <source>Less or equal to (&lt;=)</source>
        <translation>작거나 같음 (&lt;=)</translation>
    </message>
    <message>
        <source>Greater than (&gt;)</source>
        <translation>보다 큼 (&gt;)</translation>
    </message>
    <message>
        <source>Greater or equal to (&gt;=)</source>
        <translation>크거나 같음 (&gt;=)</translation>
    </message>
    <message>
        <source>The request was stopped.</source>
        <translation>요청이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The agent answered with an identifier that does not increase.</source>
        <translation>에이전트가 증가하지 않는 식별자로 응답했습니다.</translation>
    </message>
    <message>
        <source>The agent&apos;s table has too many rows.</source>
        <translation>에이전트의 표에 행이 너무 많습니다.</translation>
    </message>
</context>
</TS>
