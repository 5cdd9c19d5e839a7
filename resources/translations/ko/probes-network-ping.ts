<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PingProbe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>You cannot change IP address of the server.</source>
        <translation>서버의 IP 주소는 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Data Size</source>
        <translation>데이터 크기</translation>
    </message>
    <message>
        <source>Please enter the size of data to send. By default, 32 Bytes.</source>
        <translation>보낼 데이터의 크기를 입력하십시오. 기본값은 32바이트입니다.</translation>
    </message>
    <message>
        <source>Data Size :</source>
        <translation>데이터 크기 :</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>Do ICMP PING Test.</source>
        <translation>ICMP PING 검사를 합니다.</translation>
    </message>
</context>
</TS>
