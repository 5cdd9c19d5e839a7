<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CFindDialog</name>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>다음 찾기(&amp;F)</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>찾을 내용:</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>대/소문자 구분(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>그룹(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>서버(&amp;S)</translation>
    </message>
    <message>
        <source>Ser&amp;vice</source>
        <translation>서비스(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Notification</source>
        <translation>알림(&amp;N)</translation>
    </message>
    <message>
        <source>Look for</source>
        <translation>찾을 대상</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>아래로(&amp;D)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>찾는 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CStationAlertView</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Services with no notification</source>
        <translation>알림이 없는 서비스</translation>
    </message>
    <message>
        <source>WinPopup</source>
        <translation>WinPopup</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>전자 메일</translation>
    </message>
    <message>
        <source>SMS Korea</source>
        <translation>SMS 한국</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>응용 프로그램 실행</translation>
    </message>
    <message>
        <source>Execute VB Script</source>
        <translation>VB 스크립트 실행</translation>
    </message>
    <message>
        <source>SMS(Pager) International</source>
        <translation>SMS(호출기) 국제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete notification &apos;%1&apos;?</source>
        <translation>알림 &apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>If you delete the notification &apos;%1&apos;,  Alert property of %2 service(s) become unavailable.
Are you sure you want to delete it?</source>
        <translation>알림 &apos;%1&apos;을(를) 삭제하면 서비스 %2개의 경고 속성을 쓸 수 없게 됩니다.
삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CStationServerView</name>
    <message>
        <source>Are you sure you want to delete service &apos;%1/%2/%3&apos;?</source>
        <translation>서비스 &apos;%1/%2/%3&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected server and all its services?</source>
        <translation>선택한 서버와 그 서비스를 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected servergroup and all its services?</source>
        <translation>선택한 서버 그룹과 그 서비스를 모두 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CWorkspaceBar</name>
    <message>
        <source>Workspace</source>
        <translation>작업 영역</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>작업 영역(&amp;W)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
</TS>
