<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DnsProbe</name>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Type a host or domain name you want to query.</source>
        <translation>질의할 호스트 또는 도메인 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please type valid host name.</source>
        <translation>올바른 호스트 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Query DNS Record</source>
        <translation>DNS 레코드 질의</translation>
    </message>
    <message>
        <source>Type a host or domain name you want to query Record.</source>
        <translation>레코드를 질의할 호스트 또는 도메인 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>A Records :</source>
        <translation>A 레코드 :</translation>
    </message>
    <message>
        <source>MX Records :</source>
        <translation>MX 레코드 :</translation>
    </message>
    <message>
        <source>Query A Record</source>
        <translation>A 레코드 질의</translation>
    </message>
    <message>
        <source>Query MX Record</source>
        <translation>MX 레코드 질의</translation>
    </message>
    <message>
        <source>Failed to query A Record of %1: %2</source>
        <translation>%1의 A 레코드를 질의하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to query MX Record of %1: %2</source>
        <translation>%1의 MX 레코드를 질의하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Monitor DNS server.</source>
        <translation>DNS 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
