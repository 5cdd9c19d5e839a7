<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorvane Network Monitor</source>
        <translation>Quorvane Network Monitor 정보</translation>
    </message>
    <message>
        <source>Build Number :</source>
        <translation>빌드 번호 :</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Status &amp;Bar</source>
        <translation>상태 표시줄(&amp;B)</translation>
    </message>
    <message>
        <source>Moving log files.</source>
        <translation>로그 파일을 옮기는 중입니다.</translation>
    </message>
    <message>
        <source>Loading: /%1/%2</source>
        <translation>불러오는 중: /%1/%2</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Start monitoring...</source>
        <translation>모니터링을 시작하는 중...</translation>
    </message>
    <message>
        <source>Stop monitoring...</source>
        <translation>모니터링을 중지하는 중...</translation>
    </message>
    <message>
        <source>Do you want to stop monitoring and exit Quorvane Network Monitor?</source>
        <translation>모니터링을 중지하고 Quorvane Network Monitor를 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to exit Quorvane Network Monitor?</source>
        <translation>Quorvane Network Monitor를 끝내시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CMainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>언어(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>The Korean mode will be activated on the next startup.</source>
        <translation>다음에 시작할 때부터 한국어로 표시됩니다.</translation>
    </message>
    <message>
        <source>The English mode will be activated on the next startup.</source>
        <translation>다음에 시작할 때부터 영어로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>CMainToolBar</name>
    <message>
        <source>&amp;Toolbars</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
</context>
<context>
    <name>CMyTrayIcon</name>
    <message>
        <source>  %1 or more services are in the error state.</source>
        <translation>  %1개 이상의 서비스가 오류 상태입니다.</translation>
    </message>
</context>
<context>
    <name>CNoticeOnStart</name>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>User folder was created. Quorvane stores log files in this folder.  Look in folder &quot;%1&quot;.</source>
        <translation>사용자 폴더를 만들었습니다. Quorvane은 이 폴더에 로그 파일을 저장합니다. &quot;%1&quot; 폴더를 확인하십시오.</translation>
    </message>
    <message>
        <source>User folder</source>
        <translation>사용자 폴더</translation>
    </message>
</context>
<context>
    <name>CTimedWaitDlg</name>
    <message>
        <source>Remainings</source>
        <translation>경과</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>CUserToolsDlg</name>
    <message>
        <source>User tools</source>
        <translation>사용자 도구</translation>
    </message>
    <message>
        <source>&amp;Menu text:</source>
        <translation>메뉴 이름(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Command:</source>
        <translation>명령(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>인수(&amp;A):</translation>
    </message>
    <message>
        <source>Initial &amp;folder:</source>
        <translation>시작 폴더(&amp;F):</translation>
    </message>
    <message>
        <source>A tool needs a menu text and a command.</source>
        <translation>도구에는 메뉴 이름과 명령이 있어야 합니다.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>New tool</source>
        <translation>새 도구</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>위로 이동(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>아래로 이동(&amp;D)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
</context>
<context>
    <name>CWindowArea</name>
    <message>
        <source>&amp;Activate View</source>
        <translation>창 활성화(&amp;A)</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>위쪽에 표시</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>아래쪽에 표시</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽에 표시</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽에 표시</translation>
    </message>
    <message>
        <source>&amp;Hide Tabs</source>
        <translation>탭 숨기기(&amp;H)</translation>
    </message>
</context>
</TS>
