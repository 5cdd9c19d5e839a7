<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CAlertLogDb</name>
    <message>
        <source>MM/dd/yyyy HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>The notification log cannot be written. Deliveries go on, and their rows are kept until it can be written again.
%1</source>
        <translation>알림 로그에 기록할 수 없습니다. 전송은 계속되며, 기록은 로그에 다시 쓸 수 있을 때까지 보관됩니다.
%1</translation>
    </message>
    <message>
        <source>%1 rows of the notification log from %2 to %3 could not be kept, as it could not be written for too long.</source>
        <translation>알림 로그에 너무 오랫동안 기록할 수 없어 %2부터 %3까지의 기록 %1건을 보관하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CAlertSender</name>
    <message>
        <source>Down alert</source>
        <translation>장애 경고</translation>
    </message>
    <message>
        <source>Up alert</source>
        <translation>복구 경고</translation>
    </message>
</context>
<context>
    <name>CEmailSender</name>
    <message>
        <source>E-mail</source>
        <translation>전자 메일</translation>
    </message>
    <message>
        <source>Quorvane sends messages by using the standard SMTP protocol.</source>
        <translation>Quorvane은 표준 SMTP 프로토콜로 메시지를 보냅니다.</translation>
    </message>
    <message>
        <source>No SMTP server specified or invalid SMTP server. The mail server is set in Tools &gt; Notification Settings.</source>
        <translation>SMTP 서버가 지정되지 않았거나 올바르지 않습니다. 메일 서버는 도구 &gt; 알림 설정에서 지정합니다.</translation>
    </message>
</context>
<context>
    <name>CExeSender</name>
    <message>
        <source>Execute Application</source>
        <translation>응용 프로그램 실행</translation>
    </message>
    <message>
        <source>Quorvane alerts by executing an executable file or shell script on your system.</source>
        <translation>Quorvane은 이 시스템의 실행 파일이나 셸 스크립트를 실행하여 알립니다.</translation>
    </message>
</context>
<context>
    <name>CSmsInterSender</name>
    <message>
        <source>SMS(Pager) International</source>
        <translation>SMS(호출기) 국제</translation>
    </message>
    <message>
        <source>Quorvane sends alphanumeric messages to mobile phones or pagers through the spool folders of smstools. You can use it all over the world except for Korea, South.</source>
        <translation>Quorvane은 smstools의 스풀 폴더를 통해 휴대폰이나 호출기로 영숫자 메시지를 보냅니다. 대한민국을 제외한 전 세계에서 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CSmsSender</name>
    <message>
        <source>SMS Korea</source>
        <translation>SMS 한국</translation>
    </message>
    <message>
        <source>Quorvane sends messages to mobile phones. You can use it only in Korea, South.</source>
        <translation>Quorvane은 휴대폰으로 메시지를 보냅니다. 대한민국에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Id:%1 Phone:%2 Not enough coins</source>
        <translation>Id:%1 Phone:%2 코인이 부족합니다</translation>
    </message>
    <message>
        <source>Sending notification message has been failed %1 times contiuously. So do not send this notification message.</source>
        <translation>알림 메시지 전송이 연속 %1번 실패했습니다. 그래서 이 알림 메시지를 보내지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CSoundSender</name>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Quorvane alerts by playing beep or wav sound.</source>
        <translation>Quorvane은 경고음이나 wav 소리를 재생하여 알립니다.</translation>
    </message>
</context>
<context>
    <name>CVbsSender</name>
    <message>
        <source>Execute VB script</source>
        <translation>VB 스크립트 실행</translation>
    </message>
    <message>
        <source>Quorvane alerts by executing an VB script file on your system.</source>
        <translation>Quorvane은 이 시스템의 VB 스크립트 파일을 실행하여 알립니다.</translation>
    </message>
</context>
<context>
    <name>CWinPopupSender</name>
    <message>
        <source>WinPopup</source>
        <translation>WinPopup</translation>
    </message>
    <message>
        <source>Quorvane sends messages by using the &quot;smbclient -M&quot; command of Samba.</source>
        <translation>Quorvane은 Samba의 &quot;smbclient -M&quot; 명령으로 메시지를 보냅니다.</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Protocol error</source>
        <translation>프로토콜 오류</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>치명적 오류</translation>
    </message>
</context>
</TS>
