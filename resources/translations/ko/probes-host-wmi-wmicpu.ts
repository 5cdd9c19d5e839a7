<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiCpuProbe</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Choose the process to watch, or _Total for the whole processor, and enter the usage that it may not reach. 0 means no limit.</source>
        <translation>감시할 프로세스를 고르거나 프로세서 전체를 뜻하는 _Total을 고르고, 도달하면 안 되는 사용률을 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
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
        <source>List of processes :</source>
        <translation>프로세스 목록 :</translation>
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
        <source>Max usage : %1%</source>
        <translation>최대 사용률 : %1%</translation>
    </message>
    <message>
        <source>Process : %1</source>
        <translation>프로세스 : %1</translation>
    </message>
    <message>
        <source>Check CPU Usage</source>
        <translation>CPU 사용률 확인</translation>
    </message>
    <message>
        <source>CPU Usage : %1%</source>
        <translation>CPU 사용률 : %1%</translation>
    </message>
    <message>
        <source>%1&apos;s CPU usage : %2%</source>
        <translation>%1의 CPU 사용률 : %2%</translation>
    </message>
    <message>
        <source>The usage of CPU (%1%) is over limit(%2%).</source>
        <translation>CPU 사용률(%1%)이 제한(%2%)을 넘었습니다.</translation>
    </message>
    <message>
        <source>%1&apos;s CPU usage(%2%) is over limit(%3%).</source>
        <translation>%1의 CPU 사용률(%2%)이 제한(%3%)을 넘었습니다.</translation>
    </message>
    <message>
        <source>Monitor the Windows Server&apos;s CPU usage using WMI.</source>
        <translation>WMI로 Windows 서버의 CPU 사용률을 감시합니다.</translation>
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
