<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MySqlProbe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Enter the database and the account to log in with. The server is reached at port 3306.</source>
        <translation>데이터베이스와 로그인할 계정을 입력합니다. 서버에는 3306번 포트로 연결합니다.</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP 주소 :</translation>
    </message>
    <message>
        <source>Database :</source>
        <translation>데이터베이스 :</translation>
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
        <source>Please enter the valid Database name.</source>
        <translation>올바른 데이터베이스 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter the valid Login ID.</source>
        <translation>올바른 로그인 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Database size</source>
        <translation>데이터베이스 크기</translation>
    </message>
    <message>
        <source>Fails at once when the data and indexes of the database&apos;s tables have grown to this size or more.</source>
        <translation>데이터베이스 테이블의 데이터와 인덱스가 이 크기 이상으로 커지면 즉시 실패합니다.</translation>
    </message>
    <message>
        <source>Monitor database space</source>
        <translation>데이터베이스 공간 감시</translation>
    </message>
    <message>
        <source>Limit (MB) :</source>
        <translation>한도 (MB) :</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>로그인 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Execute SQL statement</source>
        <translation>SQL 문 실행</translation>
    </message>
    <message>
        <source>Compare result</source>
        <translation>결과 비교</translation>
    </message>
    <message>
        <source>Monitor MySQL server.</source>
        <translation>MySQL 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
