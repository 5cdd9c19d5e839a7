<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DatabaseProbes</name>
    <message>
        <source>The value of %1 holds &quot;};&quot;, which the driver cannot read.</source>
        <translation>%1의 값에 &quot;};&quot;가 있어 드라이버가 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Connection string</source>
        <translation>연결 문자열</translation>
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
        <source>Query</source>
        <translation>쿼리</translation>
    </message>
    <message>
        <source>SQL statement</source>
        <translation>SQL 문</translation>
    </message>
    <message>
        <source>SQL statement :</source>
        <translation>SQL 문 :</translation>
    </message>
    <message>
        <source>Compare result :</source>
        <translation>결과 비교 :</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Enter the ODBC connection string, such as DSN=name;UID=user;PWD=password; It is kept sealed and never shown.</source>
        <translation>DSN=name;UID=user;PWD=password; 같은 ODBC 연결 문자열을 입력합니다. 연결 문자열은 봉인되어 보관되며 화면에 나타나지 않습니다.</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP 주소 :</translation>
    </message>
    <message>
        <source>Connection string :</source>
        <translation>연결 문자열 :</translation>
    </message>
    <message>
        <source>Connection string is required.</source>
        <translation>연결 문자열을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Client configuration...</source>
        <translation>클라이언트 구성...</translation>
    </message>
    <message>
        <source>No ODBC driver for %1 is set up; the help says how to add one. %2</source>
        <translation>%1용 ODBC 드라이버가 설정되어 있지 않습니다. 추가하는 방법은 도움말을 참고하십시오. %2</translation>
    </message>
    <message>
        <source>Field %1 of the first row is NULL.</source>
        <translation>첫 행의 %1번째 필드가 NULL입니다.</translation>
    </message>
    <message>
        <source>The first row has no field %1.</source>
        <translation>첫 행에 %1번째 필드가 없습니다.</translation>
    </message>
    <message>
        <source>It is not a SQL SELECT statement. Do not execute query.</source>
        <translation>SQL SELECT 문이 아니므로 쿼리를 실행하지 않습니다.</translation>
    </message>
    <message>
        <source>No match occurs in the result string.</source>
        <translation>결과 문자열이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The value of database space used was over the threshold value.</source>
        <translation>사용한 데이터베이스 공간이 임계값을 넘었습니다.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>The first row must hold the expected values, separated by commas or blanks. A statement that writes is never run.</source>
        <translation>첫 행에 기대하는 값이 있어야 하며, 값은 쉼표나 공백으로 구분합니다. 데이터를 쓰는 문장은 실행하지 않습니다.</translation>
    </message>
    <message>
        <source>The connection string names no data source.</source>
        <translation>연결 문자열에 데이터 원본이 지정되어 있지 않습니다.</translation>
    </message>
</context>
</TS>
