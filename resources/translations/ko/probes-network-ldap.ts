<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>LdapProbe</name>
    <message>
        <source>Operations error occurred.</source>
        <translation>작업 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Time limit, set by the server side time limit parameter, was exceeded.</source>
        <translation>서버에 설정된 제한 시간을 넘었습니다.</translation>
    </message>
    <message>
        <source>Size limit was exceeded.</source>
        <translation>크기 제한을 넘었습니다.</translation>
    </message>
    <message>
        <source>For ldap_compare_ext_s and ldap_compare_s, this message is returned if the function succeeds, and the attribute and known values do not match.</source>
        <translation>비교 결과 속성이 지정한 값과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>For ldap_compare_ext_s and ldap_compare_s, this message is returned if the function succeeds, and the attribute and known values match.</source>
        <translation>비교 결과 속성이 지정한 값과 일치합니다.</translation>
    </message>
    <message>
        <source>The authentication method is not supported. To determine the authentication methods supported by an Active Directory server, retrieve the SupportedSASLMechanisms property of rootDSE.</source>
        <translation>지원되지 않는 인증 방법입니다. Active Directory 서버가 지원하는 인증 방법은 rootDSE의 SupportedSASLMechanisms 속성에서 확인하십시오.</translation>
    </message>
    <message>
        <source>Strong authentication is required.</source>
        <translation>강력한 인증이 필요합니다.</translation>
    </message>
    <message>
        <source>Partial results and referrals received.</source>
        <translation>일부 결과와 참조를 받았습니다.</translation>
    </message>
    <message>
        <source>Administration limit on the server was exceeded.</source>
        <translation>서버의 관리 제한을 넘었습니다.</translation>
    </message>
    <message>
        <source>The control is critical and the server does not support the control.</source>
        <translation>서버가 필수 컨트롤을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Confidentiality is required.</source>
        <translation>기밀성이 필요합니다.</translation>
    </message>
    <message>
        <source>Requested attribute does not exist.</source>
        <translation>요청한 속성이 없습니다.</translation>
    </message>
    <message>
        <source>Type is not defined.</source>
        <translation>형식이 정의되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>There was an inappropriate matching.</source>
        <translation>일치 규칙이 적절하지 않습니다.</translation>
    </message>
    <message>
        <source>There was a constraint violation.</source>
        <translation>제약 조건을 위반했습니다.</translation>
    </message>
    <message>
        <source>The attribute exists or the value has been assigned.</source>
        <translation>속성이 이미 있거나 값이 이미 지정되었습니다.</translation>
    </message>
    <message>
        <source>The syntax is invalid.</source>
        <translation>구문이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Object does not exist.</source>
        <translation>개체가 없습니다.</translation>
    </message>
    <message>
        <source>The alias is invalid.</source>
        <translation>별칭이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The distinguished name has an invalid syntax.</source>
        <translation>고유 이름(DN)의 구문이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The object is a leaf.</source>
        <translation>개체가 말단 항목입니다.</translation>
    </message>
    <message>
        <source>Cannot dereference the alias.</source>
        <translation>별칭을 따라갈 수 없습니다.</translation>
    </message>
    <message>
        <source>Authentication is inappropriate.</source>
        <translation>인증이 적절하지 않습니다.</translation>
    </message>
    <message>
        <source>The supplied credential is invalid.</source>
        <translation>제공한 자격 증명이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The user has insufficient access rights.</source>
        <translation>사용자의 접근 권한이 부족합니다.</translation>
    </message>
    <message>
        <source>The server is busy.</source>
        <translation>서버가 사용 중입니다.</translation>
    </message>
    <message>
        <source>The server is unavailable.</source>
        <translation>서버를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server is not willing to handle directory requests.</source>
        <translation>서버가 디렉터리 요청 처리를 거부했습니다.</translation>
    </message>
    <message>
        <source>The chain of referrals has looped back to a referring server.</source>
        <translation>참조가 처음 서버로 되돌아왔습니다.</translation>
    </message>
    <message>
        <source>There was a naming violation.</source>
        <translation>이름 규칙을 위반했습니다.</translation>
    </message>
    <message>
        <source>There was an object class violation.</source>
        <translation>개체 클래스 규칙을 위반했습니다.</translation>
    </message>
    <message>
        <source>Operation is not allowed on a non leaf object.</source>
        <translation>말단이 아닌 개체에는 허용되지 않는 작업입니다.</translation>
    </message>
    <message>
        <source>Operation is not allowed on RDN.</source>
        <translation>RDN에는 허용되지 않는 작업입니다.</translation>
    </message>
    <message>
        <source>The object already exists.</source>
        <translation>개체가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Results returned are too large.</source>
        <translation>반환된 결과가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Multiple directory service agents are affected.</source>
        <translation>여러 디렉터리 서비스 에이전트에 영향을 줍니다.</translation>
    </message>
    <message>
        <source>This code is returned to signal that an error occurred in processing a critical control. </source>
        <translation>필수 컨트롤을 처리하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Cannot contact the LDAP server.</source>
        <translation>LDAP 서버에 접속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Local error occurred. If this error occurs during a binding operation, for more information, see ldap_bind_s.</source>
        <translation>로컬 오류가 발생했습니다. 바인딩 중에 발생했다면 ldap_bind_s를 참고하십시오.</translation>
    </message>
    <message>
        <source>Encoding error occurred.</source>
        <translation>인코딩 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Decoding error occurred.</source>
        <translation>디코딩 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The search was aborted due to exceeding the limit of the client side timeout parameter.</source>
        <translation>클라이언트의 제한 시간을 넘어 검색을 중단했습니다.</translation>
    </message>
    <message>
        <source>Unknown authentication error occurred.</source>
        <translation>알 수 없는 인증 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The search filter is bad.</source>
        <translation>검색 필터가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The user has cancelled the operation.</source>
        <translation>사용자가 작업을 취소했습니다.</translation>
    </message>
    <message>
        <source>A bad parameter was passed to a routine.</source>
        <translation>잘못된 매개 변수가 전달되었습니다.</translation>
    </message>
    <message>
        <source>Cannot establish the connection.</source>
        <translation>연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The feature is not supported.</source>
        <translation>지원되지 않는 기능입니다.</translation>
    </message>
    <message>
        <source>The ldap function ( ldap_parse_page_control, ldap_parse_sort_control, or ldap_parse_vlv_control) did not find the specified control.</source>
        <translation>LDAP 함수가 지정한 컨트롤을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Results are not returned.</source>
        <translation>반환된 결과가 없습니다.</translation>
    </message>
    <message>
        <source>More results are to be returned.</source>
        <translation>반환할 결과가 더 있습니다.</translation>
    </message>
    <message>
        <source>Client loop was detected.</source>
        <translation>클라이언트 루프가 발견되었습니다.</translation>
    </message>
    <message>
        <source>LDAP error.</source>
        <translation>LDAP 오류입니다.</translation>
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
        <source>Enter the LDAP plugin specific data. Please enter the port number the LDAP server runs on(usually port 389) and select version.</source>
        <translation>LDAP 서버의 포트(보통 389)를 입력하고 버전을 선택하십시오.</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP 주소 :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>포트 :</translation>
    </message>
    <message>
        <source>Version :</source>
        <translation>버전 :</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Please enter the user DN and password to authenticate or check &apos;Use anonymous bind&apos;.</source>
        <translation>인증할 사용자 DN과 암호를 입력하거나 &apos;익명 바인딩 사용&apos;을 선택하십시오.</translation>
    </message>
    <message>
        <source>Use anonymous bind</source>
        <translation>익명 바인딩 사용</translation>
    </message>
    <message>
        <source>User DN :</source>
        <translation>사용자 DN :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>암호 :</translation>
    </message>
    <message>
        <source>Please enter the user DN for LDAP authentication.</source>
        <translation>LDAP 인증에 쓸 사용자 DN을 입력하십시오.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Please enter the Search DN, Filter and Scope to search directories.</source>
        <translation>디렉터리를 검색할 DN, 필터, 범위를 입력하십시오.</translation>
    </message>
    <message>
        <source>Search DN :</source>
        <translation>검색 DN :</translation>
    </message>
    <message>
        <source>Search Filter :</source>
        <translation>검색 필터 :</translation>
    </message>
    <message>
        <source>Search Scope :</source>
        <translation>검색 범위 :</translation>
    </message>
    <message>
        <source>One Level</source>
        <translation>한 단계</translation>
    </message>
    <message>
        <source>Sub-tree Level</source>
        <translation>하위 트리 전체</translation>
    </message>
    <message>
        <source>Compare result :</source>
        <translation>결과 비교 :</translation>
    </message>
    <message>
        <source>LDAP Version</source>
        <translation>LDAP 버전</translation>
    </message>
    <message>
        <source>LDAP Authentication</source>
        <translation>LDAP 인증</translation>
    </message>
    <message>
        <source>Anonymous bind</source>
        <translation>익명 바인딩</translation>
    </message>
    <message>
        <source>No result for searching directory DN=%1.</source>
        <translation>디렉터리 DN=%1의 검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>The value of attribute &apos;%1&apos; of the first entry matched is different from the value specified(%2 &lt;&gt; %3).</source>
        <translation>처음 찾은 항목의 &apos;%1&apos; 속성 값이 지정한 값과 다릅니다(%2 &lt;&gt; %3).</translation>
    </message>
    <message>
        <source>Monitor LDAP(Lightweight Directory Access Protocol) server.</source>
        <translation>LDAP(Lightweight Directory Access Protocol) 서버를 감시합니다.</translation>
    </message>
</context>
</TS>
