<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>UnixCpuProbe</name>
    <message>
        <source>percentages of user CPU time. Deprecated, replaced by the ssCpuRawUser object</source>
        <translation>사용자 CPU 시간의 비율입니다. 더 이상 권장되지 않으며 ssCpuRawUser 객체로 대체되었습니다.</translation>
    </message>
    <message>
        <source>percentages of system CPU time. Deprecated, replaced by of the ssCpuRawSystem object</source>
        <translation>시스템 CPU 시간의 비율입니다. 더 이상 권장되지 않으며 ssCpuRawSystem 객체로 대체되었습니다.</translation>
    </message>
    <message>
        <source>percentages of idle CPU time. Deprecated, replaced by of the	ssCpuRawIdle object</source>
        <translation>유휴 CPU 시간의 비율입니다. 더 이상 권장되지 않으며	ssCpuRawIdle 객체로 대체되었습니다.</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Choose the CPU time to watch, and enter the percentage that it may reach. 0 means no limit.</source>
        <translation>감시할 CPU 시간을 고르고, 도달해도 되는 비율을 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Managed item :</source>
        <translation>관리 항목 :</translation>
    </message>
    <message>
        <source>Max usage (%) :</source>
        <translation>최대 사용률(%) :</translation>
    </message>
    <message>
        <source>A managed item is required.</source>
        <translation>관리 항목을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Check CPU Usage</source>
        <translation>CPU 사용률 확인</translation>
    </message>
    <message>
        <source>Managed item : %1</source>
        <translation>관리 항목 : %1</translation>
    </message>
    <message>
        <source>Max usage : %1%</source>
        <translation>최대 사용률 : %1%</translation>
    </message>
    <message>
        <source>The usage of %1(%2%) is over limit[%3%].</source>
        <translation>%1의 사용률(%2%)이 제한[%3%]을 넘었습니다.</translation>
    </message>
    <message>
        <source>%1 Usage : %2%</source>
        <translation>%1 사용률 : %2%</translation>
    </message>
    <message>
        <source>Monitor the UNIX/LINUX Server&apos;s CPU usage using SNMP.</source>
        <translation>SNMP로 UNIX/LINUX 서버의 CPU 사용률을 감시합니다.</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU 사용률</translation>
    </message>
    <message>
        <source>Percent(%)</source>
        <translation>퍼센트(%)</translation>
    </message>
</context>
</TS>
