<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>HttpProbe</name>
    <message>
        <source>The certificate of the web server %1 cannot be verified.
%2

SHA-256 fingerprint:
%3

Do you want to accept this certificate from now on?</source>
        <translation>웹 서버 %1의 인증서를 확인할 수 없습니다.
%2

SHA-256 지문:
%3

앞으로 이 인증서를 신뢰하시겠습니까?</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>You cannot change IP address of HTTP server.</source>
        <translation>HTTP 서버의 IP 주소는 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>HTTP/HTTPS URL to request.</source>
        <translation>요청할 HTTP/HTTPS URL입니다.</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>If required enter an authentication information.</source>
        <translation>필요하면 인증 정보를 입력하십시오.</translation>
    </message>
    <message>
        <source>User ID :</source>
        <translation>사용자 ID :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>암호 :</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>If required enter a Proxy server.</source>
        <translation>필요하면 프록시 서버를 입력하십시오.</translation>
    </message>
    <message>
        <source>Use Proxy server</source>
        <translation>프록시 서버 사용</translation>
    </message>
    <message>
        <source>IP :</source>
        <translation>IP :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>포트 :</translation>
    </message>
    <message>
        <source>Proxy IP address is invalid.</source>
        <translation>프록시 IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>쿠키</translation>
    </message>
    <message>
        <source>If required enter cookies.
&apos;Name=Value&apos;</source>
        <translation>필요하면 쿠키를 입력하십시오.
&apos;이름=값&apos;</translation>
    </message>
    <message>
        <source>Cookie :</source>
        <translation>쿠키 :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>쿠키 :</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Content Checking</source>
        <translation>내용 검사</translation>
    </message>
    <message>
        <source>If you want to check web-site contents, turn on &apos;Use regular expression&apos; option and enter the literal text in Expression field.
To monitor a web page for changes in the HTML code, check &apos;Monitor changes&apos;.</source>
        <translation>웹 사이트의 내용을 검사하려면 &apos;정규식 사용&apos;을 선택하고 정규식 칸에 찾을 내용을 입력하십시오.
웹 페이지의 HTML 코드가 바뀌는지 감시하려면 &apos;변경 감시&apos;를 선택하십시오.</translation>
    </message>
    <message>
        <source>Monitor changes</source>
        <translation>변경 감시</translation>
    </message>
    <message>
        <source>Use &apos;Regular Expression&apos;</source>
        <translation>&apos;정규식&apos; 사용</translation>
    </message>
    <message>
        <source>Expression :</source>
        <translation>정규식 :</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Doesn&apos;t contain</source>
        <translation>포함하지 않음</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>대소문자 구분</translation>
    </message>
    <message>
        <source>The expression may have at most %1 characters.</source>
        <translation>정규식은 %1자를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Expression...</source>
        <translation>식 삽입(&amp;E)...</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Doesn&apos;t match case</source>
        <translation>대소문자 구분 안 함</translation>
    </message>
    <message>
        <source>User Id:%1 Password:%2</source>
        <translation>사용자 ID:%1 암호:%2</translation>
    </message>
    <message>
        <source>IP:%1 Port:%2</source>
        <translation>IP:%1 포트:%2</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>The current page data is not identical to the previous.</source>
        <translation>현재 페이지의 내용이 이전과 다릅니다.</translation>
    </message>
    <message>
        <source>Monitor HTTP server.</source>
        <translation>HTTP 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
