<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FtpProbe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>You cannot change IP address of FTP server.</source>
        <translation>FTP 서버의 IP 주소는 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter the port of FTP server. By default, 21.</source>
        <translation>FTP 서버의 포트를 입력하십시오. 기본값은 21입니다.</translation>
    </message>
    <message>
        <source>Monitor FTP server.</source>
        <translation>FTP 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
