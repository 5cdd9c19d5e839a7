<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>UnixMemProbe</name>
    <message>
        <source>Total Swap Size configured for the host</source>
        <translation>호스트에 설정된 전체 스왑 크기</translation>
    </message>
    <message>
        <source>Available Swap Space on the host</source>
        <translation>호스트의 사용 가능한 스왑 공간</translation>
    </message>
    <message>
        <source>Total Real/Physical Memory Size on the host</source>
        <translation>호스트의 전체 실제 메모리 크기</translation>
    </message>
    <message>
        <source>Total Available Memory on the host</source>
        <translation>호스트의 전체 사용 가능한 메모리</translation>
    </message>
    <message>
        <source>Total Shared Memory</source>
        <translation>전체 공유 메모리</translation>
    </message>
    <message>
        <source>Total Buffered Memory</source>
        <translation>전체 버퍼 메모리</translation>
    </message>
    <message>
        <source>Total Cached Memory</source>
        <translation>전체 캐시 메모리</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Choose the memory figure to watch and, if you wish, the condition that its value in megabytes must meet.</source>
        <translation>감시할 메모리 값을 고르고, 원하면 메가바이트 값이 만족해야 할 조건을 정하십시오.</translation>
    </message>
    <message>
        <source>Managed item :</source>
        <translation>관리 항목 :</translation>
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
        <source>Threshold (MB) :</source>
        <translation>임계값(MB) :</translation>
    </message>
    <message>
        <source>A managed item is required.</source>
        <translation>관리 항목을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Comparison type is required.</source>
        <translation>비교 방식을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Condition : %1 %2 MB</source>
        <translation>조건 : %2 MB %1</translation>
    </message>
    <message>
        <source>Check Memory Usage</source>
        <translation>메모리 사용량 확인</translation>
    </message>
    <message>
        <source>%1 Usage : %2 MB</source>
        <translation>%1 사용량 : %2 MB</translation>
    </message>
    <message>
        <source>%1 Usage : %2 MB. (Condition : %3 %4 MB)</source>
        <translation>%1 사용량 : %2 MB. (조건 : %4 MB %3)</translation>
    </message>
    <message>
        <source>Monitor the UNIX/LINUX Server&apos;s memory usage using SNMP.</source>
        <translation>SNMP로 UNIX/LINUX 서버의 메모리 사용량을 감시합니다.</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>메모리 사용량</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
</TS>
