<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>UnixProcProbe</name>
    <message>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Search for a process that the agent watches. The agent decides how many copies of it must run; the service fails while the agent reports an error.</source>
        <translation>에이전트가 감시하는 프로세스를 찾으십시오. 몇 개가 실행되어야 하는지는 에이전트가 정하며, 에이전트가 오류를 알리는 동안 서비스는 실패합니다.</translation>
    </message>
    <message>
        <source>Process :</source>
        <translation>프로세스 :</translation>
    </message>
    <message>
        <source>Select a process</source>
        <translation>프로세스 선택</translation>
    </message>
    <message>
        <source>Getting the list of process...</source>
        <translation>프로세스 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>List of process :</source>
        <translation>프로세스 목록 :</translation>
    </message>
    <message>
        <source>A process is required.</source>
        <translation>프로세스를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Check Process</source>
        <translation>프로세스 확인</translation>
    </message>
    <message>
        <source>Can not find the specified process.</source>
        <translation>지정한 프로세스를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Monitor the UNIX/LINUX Server&apos;s process using SNMP.</source>
        <translation>SNMP로 UNIX/LINUX 서버의 프로세스를 감시합니다.</translation>
    </message>
    <message>
        <source>Process count</source>
        <translation>프로세스 수</translation>
    </message>
    <message>
        <source>count</source>
        <translation>개</translation>
    </message>
</context>
</TS>
