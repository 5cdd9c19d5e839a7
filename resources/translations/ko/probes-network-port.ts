<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PortProbe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>You cannot change IP address.</source>
        <translation>IP 주소는 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter the port you want to monitor. By default, 9999.</source>
        <translation>모니터링할 포트를 입력하십시오. 기본값은 9999입니다.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Greeting</source>
        <translation>환영 메시지</translation>
    </message>
    <message>
        <source>When the connection is established, some server sends a greeting. If the server sends a greeting, you must check &apos;Retrieve ...&apos;. And you can search expression in the greeting message.</source>
        <translation>연결되면 환영 메시지를 보내는 서버가 있습니다. 그런 서버라면 &apos;환영 메시지 받기&apos;를 선택해야 합니다. 환영 메시지에서 정규식을 검색할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Retrieve the greeting message</source>
        <translation>환영 메시지 받기</translation>
    </message>
    <message>
        <source>Expression :</source>
        <translation>정규식 :</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Please enter a command string you want to request.</source>
        <translation>서버에 보낼 명령 문자열을 입력하십시오.</translation>
    </message>
    <message>
        <source>Ex) USER myid\r\n</source>
        <translation>예) USER myid\r\n</translation>
    </message>
    <message>
        <source>Send command string</source>
        <translation>명령 문자열 보내기</translation>
    </message>
    <message>
        <source>command : </source>
        <translation>명령 : </translation>
    </message>
    <message>
        <source>Accept greeting</source>
        <translation>환영 메시지 받기</translation>
    </message>
    <message>
        <source>Doesn&apos;t accept</source>
        <translation>받지 않음</translation>
    </message>
    <message>
        <source>Command string</source>
        <translation>명령 문자열</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Monitor TCP/IP PORT.</source>
        <translation>TCP/IP 포트를 감시합니다.</translation>
    </message>
</context>
</TS>
