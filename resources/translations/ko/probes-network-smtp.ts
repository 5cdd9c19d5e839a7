<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SmtpProbe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>You cannot change IP address of SMTP server.</source>
        <translation>SMTP 서버의 IP 주소는 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter the port of SMTP server. By default, 25.</source>
        <translation>SMTP 서버의 포트를 입력하십시오. 기본값은 25입니다.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Checking SMTP Server status</source>
        <translation>SMTP 서버 상태 검사</translation>
    </message>
    <message>
        <source>The SMTP plugin test whether the SMTP server accepts an email.

Please note that when using the &apos;Checking...&apos; step a real email is sent with every check and can fill up a mailbox pretty fast.</source>
        <translation>SMTP 서버가 메일을 받아들이는지 검사합니다.

&apos;상태 검사&apos;를 사용하면 검사할 때마다 실제 메일을 보내므로 사서함이 금방 가득 찰 수 있습니다.</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>보내는 사람 :</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>받는 사람 :</translation>
    </message>
    <message>
        <source>Please enter a valid account.</source>
        <translation>올바른 계정을 입력하십시오.</translation>
    </message>
    <message>
        <source>ON (From:%1, To:%2)</source>
        <translation>사용 (보내는 사람:%1, 받는 사람:%2)</translation>
    </message>
    <message>
        <source>Send mail</source>
        <translation>메일 보내기</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>[Test] monitoring the status of SMTP server</source>
        <translation>[테스트] SMTP 서버 상태 모니터링</translation>
    </message>
    <message>
        <source>This is a test mail sent by Quorvane for monitoring the status of SMTP server.</source>
        <translation>SMTP 서버의 상태를 모니터링하기 위해 Quorvane이 보낸 테스트 메일입니다.</translation>
    </message>
    <message>
        <source>Monitor SMTP server.</source>
        <translation>SMTP 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
