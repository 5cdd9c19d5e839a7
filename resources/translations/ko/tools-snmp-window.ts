<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SnmpUtil</name>
    <message>
        <source>Snmp</source>
        <translation>Snmp</translation>
    </message>
    <message>
        <source>GET the value of the current OID</source>
        <translation>현재 OID의 값 GET</translation>
    </message>
    <message>
        <source>GET the NEXT value of the current OID</source>
        <translation>현재 OID의 다음 값 GET</translation>
    </message>
    <message>
        <source>GET the NEXT 20 values after the current OID</source>
        <translation>현재 OID 다음의 값 20개 GET</translation>
    </message>
    <message>
        <source>GET all value from OID down(WALK the tree)</source>
        <translation>OID 아래의 모든 값 GET(트리 WALK)</translation>
    </message>
    <message>
        <source>OID</source>
        <translation>OID</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>주소 :</translation>
    </message>
    <message>
        <source>Community :</source>
        <translation>커뮤니티 :</translation>
    </message>
    <message>
        <source>Time-out (seconds) :</source>
        <translation>시간 제한(초) :</translation>
    </message>
    <message>
        <source>Retries :</source>
        <translation>재시도 :</translation>
    </message>
    <message>
        <source>Object ID :</source>
        <translation>객체 ID :</translation>
    </message>
    <message>
        <source>Command :</source>
        <translation>명령 :</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>실행(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About Snmp...</source>
        <translation>Snmp 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Snmp Version 1.0</source>
        <translation>Snmp 버전 1.0</translation>
    </message>
    <message>
        <source>Invalid Address!</source>
        <translation>주소가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Invalid Oid!</source>
        <translation>OID가 올바르지 않습니다!</translation>
    </message>
</context>
</TS>
