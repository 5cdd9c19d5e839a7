<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiNetworkProbe</name>
    <message>
        <source>The rate at which bytes are received over the adapter, framing characters included.</source>
        <translation>어댑터로 바이트를 받는 속도이며, 프레이밍 문자를 포함합니다.</translation>
    </message>
    <message>
        <source>The rate at which bytes are sent over the adapter, framing characters included.</source>
        <translation>어댑터로 바이트를 보내는 속도이며, 프레이밍 문자를 포함합니다.</translation>
    </message>
    <message>
        <source>The rate at which bytes are sent and received over the adapter, framing characters included.</source>
        <translation>어댑터로 바이트를 보내고 받는 속도이며, 프레이밍 문자를 포함합니다.</translation>
    </message>
    <message>
        <source>Performance counter</source>
        <translation>성능 카운터</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Choose the adapter and the counter to watch, and enter the bytes per second that it may not reach. 0 means no limit.</source>
        <translation>감시할 어댑터와 카운터를 고르고, 도달하면 안 되는 초당 바이트 수를 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Network adapter :</source>
        <translation>네트워크 어댑터 :</translation>
    </message>
    <message>
        <source>Network Adapter</source>
        <translation>네트워크 어댑터</translation>
    </message>
    <message>
        <source>Getting the list of network adapter...</source>
        <translation>네트워크 어댑터 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>List of network adapter :</source>
        <translation>네트워크 어댑터 목록 :</translation>
    </message>
    <message>
        <source>Managed item :</source>
        <translation>관리 항목 :</translation>
    </message>
    <message>
        <source>Max limit (Bytes/sec) :</source>
        <translation>최대 제한(바이트/초) :</translation>
    </message>
    <message>
        <source>A network adapter is required.</source>
        <translation>네트워크 어댑터를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>A managed item is required.</source>
        <translation>관리 항목을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Check Network Adapter</source>
        <translation>네트워크 어댑터 확인</translation>
    </message>
    <message>
        <source>Adapter : %1</source>
        <translation>어댑터 : %1</translation>
    </message>
    <message>
        <source>Managed item : %1</source>
        <translation>관리 항목 : %1</translation>
    </message>
    <message>
        <source>Max limit : %1Bytes</source>
        <translation>최대 제한 : %1바이트</translation>
    </message>
    <message>
        <source>Monitor a network adapter of Windows Server using WMI.</source>
        <translation>WMI로 Windows 서버의 네트워크 어댑터를 감시합니다.</translation>
    </message>
    <message>
        <source>Transmission rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Bytes/Sec</source>
        <translation>바이트/초</translation>
    </message>
    <message>
        <source>%1 : %2 Bytes.</source>
        <extracomment>A language may show the adapter as %3.</extracomment>
        <translation>%3 어댑터의 %1 : %2바이트.</translation>
    </message>
    <message>
        <source>%1(%2 Bytes) exceeded the max limit(%3 Bytes).</source>
        <extracomment>A language may show the adapter as %4.</extracomment>
        <translation>%4 어댑터의 %1(%2바이트)이(가) 최대 제한(%3바이트)을 넘었습니다.</translation>
    </message>
</context>
</TS>
