<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>UnixLoadProbe</name>
    <message>
        <source>Load Average</source>
        <translation>부하 평균</translation>
    </message>
    <message>
        <source>Load average</source>
        <translation>부하 평균</translation>
    </message>
    <message>
        <source>Search for a load average that the agent reports, and enter the load that it may reach. 0 means no limit.</source>
        <translation>에이전트가 알려 주는 부하 평균을 찾고, 도달해도 되는 부하를 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Managed item :</source>
        <translation>관리 항목 :</translation>
    </message>
    <message>
        <source>Select a load average</source>
        <translation>부하 평균 선택</translation>
    </message>
    <message>
        <source>Getting the list of load average...</source>
        <translation>부하 평균 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>List of load average :</source>
        <translation>부하 평균 목록 :</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>임계값 :</translation>
    </message>
    <message>
        <source>A managed item is required.</source>
        <translation>관리 항목을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Check Load Average</source>
        <translation>부하 평균 확인</translation>
    </message>
    <message>
        <source>Managed item : %1</source>
        <translation>관리 항목 : %1</translation>
    </message>
    <message>
        <source>Threshold : %1</source>
        <translation>임계값 : %1</translation>
    </message>
    <message>
        <source>%1 : %2 (Threshold : %3)</source>
        <translation>%1 : %2 (임계값 : %3)</translation>
    </message>
    <message>
        <source>Can not find the specified load average.</source>
        <translation>지정한 부하 평균을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Monitor the UNIX/LINUX&apos;s load average using SNMP.</source>
        <translation>SNMP로 UNIX/LINUX의 부하 평균을 감시합니다.</translation>
    </message>
    <message>
        <source>load x 100</source>
        <translation>부하 x 100</translation>
    </message>
</context>
</TS>
