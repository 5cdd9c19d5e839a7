<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiProcMemProbe</name>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Choose the process to watch, and enter the working set in KB that it may not reach. 0 means no limit.</source>
        <translation>감시할 프로세스를 고르고, 도달하면 안 되는 작업 집합을 KB로 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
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
        <source>Max usage (KB) :</source>
        <translation>최대 사용량(KB) :</translation>
    </message>
    <message>
        <source>The managed process is required.</source>
        <translation>관리할 프로세스를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Check Memory Usage</source>
        <translation>메모리 사용량 확인</translation>
    </message>
    <message>
        <source>Process : %1</source>
        <translation>프로세스 : %1</translation>
    </message>
    <message>
        <source>Max usage : %1KB</source>
        <translation>최대 사용량 : %1KB</translation>
    </message>
    <message>
        <source>Memory usage of %1 : %2KB</source>
        <translation>%1의 메모리 사용량 : %2KB</translation>
    </message>
    <message>
        <source>The memory usage of %1 (%2KB) exceeded the threshold value(%3KB).</source>
        <translation>%1의 메모리 사용량(%2KB)이 임계값(%3KB)을 넘었습니다.</translation>
    </message>
    <message>
        <source>Monitor the memory usage of a process using WMI.</source>
        <translation>WMI로 프로세스의 메모리 사용량을 감시합니다.</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>메모리 사용량</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
</TS>
