<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Pop3Probe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>You cannot change IP address of POP3 server.</source>
        <translation>POP3 서버의 IP 주소는 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter the port of POP3 server. By default, 110.</source>
        <translation>POP3 서버의 포트를 입력하십시오. 기본값은 110입니다.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Checking Mailbox status</source>
        <translation>사서함 상태 검사</translation>
    </message>
    <message>
        <source>The POP3 plugin tests whether a specific mailbox is accessible on the server. This plugin login by a specific user and retrieve number of emails and delete all of emails in the mailbox.

Note - Don&apos;t use high privileged accounts for this test.</source>
        <translation>서버의 특정 사서함에 접근할 수 있는지 검사합니다. 지정한 사용자로 로그인하여 메일 수를 확인하고 사서함의 모든 메일을 삭제합니다.

주의 - 권한이 높은 계정은 이 검사에 쓰지 마십시오.</translation>
    </message>
    <message>
        <source>Login ID :</source>
        <translation>로그인 ID :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>암호 :</translation>
    </message>
    <message>
        <source>ON (User Id: %1)</source>
        <translation>사용 (사용자 ID: %1)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Monitor Mailbox</source>
        <translation>사서함 검사</translation>
    </message>
    <message>
        <source>Monitor POP3 server.</source>
        <translation>POP3 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
