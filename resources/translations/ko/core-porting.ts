<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CDataPorting</name>
    <message>
        <source>It can&apos;t read data because version is over 3.0.</source>
        <translation>버전이 3.0보다 높아 데이터를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be imported: it holds no table %2.</source>
        <translation>%1은(는) 가져올 수 없습니다: %2 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>%1 : Server(%2/%3)</source>
        <translation>%1 : 서버(%2/%3)</translation>
    </message>
    <message>
        <source>%1 : Delete Halvex Mailer service</source>
        <translation>%1 : Halvex Mailer 서비스 삭제</translation>
    </message>
    <message>
        <source>%1 : Service(%2)</source>
        <translation>%1 : 서비스(%2)</translation>
    </message>
    <message>
        <source>%1 : Notifications(%2)</source>
        <translation>%1 : 알림(%2)</translation>
    </message>
    <message>
        <source>The notification of service %1 could not be read.</source>
        <translation>서비스 %1의 알림을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CSourceDatabase</name>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1은(는) 가져올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the file cannot be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>it is no whole database.</source>
        <translation>온전한 데이터베이스가 아닙니다.</translation>
    </message>
    <message>
        <source>the table %1 cannot be read.</source>
        <translation>%1 테이블을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>it is no configuration file.</source>
        <translation>구성 파일이 아닙니다.</translation>
    </message>
</context>
</TS>
