<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>UnixDiskProbe</name>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Search for a disk that the agent watches, and enter the usage that it may reach. 0 means no limit.</source>
        <translation>에이전트가 감시하는 디스크를 찾고, 도달해도 되는 사용률을 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Disk path :</source>
        <translation>디스크 경로 :</translation>
    </message>
    <message>
        <source>Select a path</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <source>Getting the list of disk path...</source>
        <translation>디스크 경로 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>List of path where the disk is mounted :</source>
        <translation>디스크가 마운트된 경로 목록 :</translation>
    </message>
    <message>
        <source>Max usage (%) :</source>
        <translation>최대 사용률(%) :</translation>
    </message>
    <message>
        <source>A disk path is required.</source>
        <translation>디스크 경로를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Check Disk Usage</source>
        <translation>디스크 사용률 확인</translation>
    </message>
    <message>
        <source>Disk : %1</source>
        <translation>디스크 : %1</translation>
    </message>
    <message>
        <source>Max usage : %1%</source>
        <translation>최대 사용률 : %1%</translation>
    </message>
    <message>
        <source>Disk(%1) usage(%2%) is over limit[%3%].</source>
        <translation>디스크(%1) 사용률(%2%)이 제한[%3%]을 넘었습니다.</translation>
    </message>
    <message>
        <source>Disk(%1) usage : %2%</source>
        <translation>디스크(%1) 사용률 : %2%</translation>
    </message>
    <message>
        <source>Can not find the specified disk.</source>
        <translation>지정한 디스크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Monitor the UNIX/LINUX Server&apos;s disk usage using SNMP.</source>
        <translation>SNMP로 UNIX/LINUX 서버의 디스크 사용률을 감시합니다.</translation>
    </message>
    <message>
        <source>Disk Usage</source>
        <translation>디스크 사용률</translation>
    </message>
    <message>
        <source>Percent(%)</source>
        <translation>퍼센트(%)</translation>
    </message>
</context>
</TS>
