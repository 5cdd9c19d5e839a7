<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MsSqlProbe</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Enter the database and the SQL Server login. The data source may name the server as host, host,port or host\instance; when it is empty, the IP address is used.</source>
        <translation>데이터베이스와 SQL Server 로그인을 입력합니다. 데이터 원본에는 서버를 host, host,port 또는 host\instance 형식으로 적을 수 있으며, 비어 있으면 IP 주소를 씁니다.</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP 주소 :</translation>
    </message>
    <message>
        <source>Data Source :</source>
        <translation>데이터 원본 :</translation>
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
        <source>Transaction log</source>
        <translation>트랜잭션 로그</translation>
    </message>
    <message>
        <source>Fails at once when the log of the database is filled to this percentage or more.</source>
        <translation>데이터베이스 로그가 이 비율 이상 차면 즉시 실패합니다.</translation>
    </message>
    <message>
        <source>Monitor transaction log space</source>
        <translation>트랜잭션 로그 공간 감시</translation>
    </message>
    <message>
        <source>Limit (%) :</source>
        <translation>한도 (%) :</translation>
    </message>
    <message>
        <source>Database size</source>
        <translation>데이터베이스 크기</translation>
    </message>
    <message>
        <source>Fails at once when the database has grown to this size or more.</source>
        <translation>데이터베이스가 이 크기 이상으로 커지면 즉시 실패합니다.</translation>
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
        <source>Data Source</source>
        <translation>데이터 원본</translation>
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
        <source>The database %1 is not in the report of transaction-log space.</source>
        <translation>트랜잭션 로그 공간 보고에 데이터베이스 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The value of transaction-log space used was over the threshold value.</source>
        <translation>사용한 트랜잭션 로그 공간이 임계값을 넘었습니다.</translation>
    </message>
    <message>
        <source>The server did not report the size of the database.</source>
        <translation>서버가 데이터베이스 크기를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The value of database space used was over the threshold value.</source>
        <translation>사용한 데이터베이스 공간이 임계값을 넘었습니다.</translation>
    </message>
    <message>
        <source>Monitor Microsoft SQL server.</source>
        <translation>Microsoft SQL 서버를 감시합니다.</translation>
    </message>
    <message>
        <source>The server %1 has no instance %2.</source>
        <translation>서버 %1에 인스턴스 %2이(가) 없습니다.</translation>
    </message>
</context>
</TS>
