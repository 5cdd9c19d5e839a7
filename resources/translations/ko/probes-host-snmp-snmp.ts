<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SnmpProbe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>The SNMP agent of the server answers on UDP port 161, in SNMP version 1.</source>
        <translation>서버의 SNMP 에이전트는 UDP 포트 161에서 SNMP 버전 1로 응답합니다.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>Enter the identifier of a scalar object, or choose one in the MIB viewer. &quot;.0&quot; is added when it is asked for.</source>
        <translation>스칼라 객체의 식별자를 입력하거나 MIB 보기에서 고르십시오. 요청할 때 &quot;.0&quot;이 붙습니다.</translation>
    </message>
    <message>
        <source>&amp;MIB View</source>
        <translation>MIB 보기(&amp;M)</translation>
    </message>
    <message>
        <source>Object ID :</source>
        <translation>객체 ID :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름 :</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Return value must be </source>
        <translation>반환 값 조건 </translation>
    </message>
    <message>
        <source>Condition :</source>
        <translation>조건 :</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>값 :</translation>
    </message>
    <message>
        <source>Object ID is required.</source>
        <translation>객체 ID를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Comparison type is required.</source>
        <translation>비교 방식을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Object ID</source>
        <translation>객체 ID</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>%1 (Condition : %2 %3)</source>
        <translation>%1 (조건 : %3 %2)</translation>
    </message>
    <message>
        <source>Query SNMP performance counter.</source>
        <translation>SNMP 성능 카운터를 조회합니다.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>counter</source>
        <translation>카운터</translation>
    </message>
</context>
</TS>
