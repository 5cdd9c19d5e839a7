<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Wmi</name>
    <message>
        <source>Access is denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>The parameter is incorrect.</source>
        <translation>매개 변수가 틀립니다.</translation>
    </message>
    <message>
        <source>The RPC server is unavailable.</source>
        <translation>RPC 서버를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Generic failure.</source>
        <translation>일반 오류입니다.</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid class.</source>
        <translation>잘못된 클래스입니다.</translation>
    </message>
    <message>
        <source>Invalid query.</source>
        <translation>잘못된 쿼리입니다.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>작업 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The server returned an invalid or unrecognized response.</source>
        <translation>서버가 잘못되었거나 인식할 수 없는 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation>잘못된 매개 변수입니다.</translation>
    </message>
    <message>
        <source>Invalid namespace.</source>
        <translation>잘못된 네임스페이스입니다.</translation>
    </message>
    <message>
        <source>Property not found.</source>
        <translation>속성을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Provider load failure.</source>
        <translation>공급자를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Call cancelled.</source>
        <translation>호출이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The client cannot connect to the destination specified in the request.</source>
        <translation>클라이언트가 요청에 지정된 대상에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The counter did not move between the two samples, so it has no value.</source>
        <translation>두 표본 사이에 카운터가 움직이지 않아 값을 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>WMI Connection</source>
        <translation>WMI 연결</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>로그온</translation>
    </message>
    <message>
        <source>The server&apos;s WS-Management service answers on port 5985. Enter an account of the server or of its domain (DOMAIN\user) and its password, or leave both empty to log on with the station&apos;s own Kerberos ticket.</source>
        <translation>서버의 WS-Management 서비스는 포트 5985에서 응답합니다. 서버 또는 그 도메인의 계정(DOMAIN\user)과 암호를 입력하거나, 스테이션 자신의 Kerberos 티켓으로 로그온하려면 둘 다 비워 두십시오.</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>계정 :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>암호 :</translation>
    </message>
</context>
</TS>
