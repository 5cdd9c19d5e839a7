<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PingUtil</name>
    <message>
        <source>Network unreachable</source>
        <translation>네트워크에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Destination host unreachable</source>
        <translation>대상 호스트에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Protocol unreachable</source>
        <translation>프로토콜에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Port unreachable</source>
        <translation>포트에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Packet too big</source>
        <translation>패킷이 너무 큼</translation>
    </message>
    <message>
        <source>Request time out</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>Time-to-Live Exceeded in Transit</source>
        <translation>전송 중 TTL 만료</translation>
    </message>
    <message>
        <source>Fragment reassembly time exceeded</source>
        <translation>조각 재조립 시간 초과</translation>
    </message>
    <message>
        <source>Parameter problem</source>
        <translation>매개 변수 문제</translation>
    </message>
    <message>
        <source>Error-Code:%1</source>
        <translation>오류 코드:%1</translation>
    </message>
    <message>
        <source>Reply from %1: %2</source>
        <translation>%1의 응답: %2</translation>
    </message>
    <message>
        <source>Reply from %1: bytes=%2 time%3ms TTL=%4</source>
        <translation>%1의 응답: 바이트=%2 시간%3ms TTL=%4</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>중지(&amp;T)</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>호스트 :</translation>
    </message>
    <message>
        <source>Data size (bytes) :</source>
        <translation>데이터 크기(바이트) :</translation>
    </message>
    <message>
        <source>Pinging %1 [%2] with %3 bytes of data:</source>
        <translation>%1 [%2]에 %3바이트 데이터로 Ping을 보내는 중:</translation>
    </message>
</context>
</TS>
