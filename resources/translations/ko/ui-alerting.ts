<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CAccountListEditor</name>
    <message>
        <source>Send WinPopup message to computers in the local network.</source>
        <translation>로컬 네트워크의 컴퓨터로 WinPopup 메시지를 보냅니다.</translation>
    </message>
    <message>
        <source>Add accounts to receive an alert mail.</source>
        <translation>알림 메일을 받을 계정을 추가하십시오.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>테스트(&amp;T)</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>계정 :</translation>
    </message>
    <message>
        <source>List :</source>
        <translation>목록 :</translation>
    </message>
    <message>
        <source>You must add one or more accounts.</source>
        <translation>계정을 하나 이상 추가해야 합니다.</translation>
    </message>
    <message>
        <source>You must add one or more accounts.</source>
        <comment>e-mail addresses</comment>
        <translation>전자 메일 주소를 하나 이상 추가해야 합니다.</translation>
    </message>
    <message>
        <source>Send an WinPopup message for test.</source>
        <translation>테스트 WinPopup 메시지를 보냈습니다.</translation>
    </message>
    <message>
        <source>Failed to send a notification for test.</source>
        <translation>테스트 알림을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Send an e-mail message for test.</source>
        <translation>테스트 전자 메일을 보냈습니다.</translation>
    </message>
    <message>
        <source>Sending email failure : %1</source>
        <translation>전자 메일 전송 실패 : %1</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
</context>
<context>
    <name>CAddNumberDlg</name>
    <message>
        <source>Add number</source>
        <translation>번호 추가</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>번호 :</translation>
    </message>
</context>
<context>
    <name>CAlertLogView</name>
    <message>
        <source>Notification Log</source>
        <translation>알림 로그</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Notification type</source>
        <translation>알림 종류</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refresh the contents.</source>
        <translation>내용을 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete the selected records.</source>
        <translation>선택한 기록을 삭제합니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export alert log.</source>
        <translation>알림 로그를 내보냅니다.</translation>
    </message>
    <message>
        <source>Cannot read alert log.</source>
        <translation>알림 로그를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The notification log cannot be read.
%1</source>
        <translation>알림 로그를 읽을 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected records?</source>
        <translation>선택한 기록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Deleting notification log...</source>
        <translation>알림 로그를 삭제하는 중...</translation>
    </message>
    <message>
        <source>The notification log cannot be changed.
%1</source>
        <translation>알림 로그를 바꿀 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Tab-separated text (*.xls *.txt);;All files (*)</source>
        <translation>탭으로 구분된 텍스트 (*.xls *.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Exporting notification log...</source>
        <translation>알림 로그를 내보내는 중...</translation>
    </message>
    <message>
        <source>There is no notification log to export.</source>
        <translation>내보낼 알림 로그가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create an exported file!
%1</source>
        <translation>내보낼 파일을 만들지 못했습니다!
%1</translation>
    </message>
    <message>
        <source>Failed to create an exported file! (Code: %1)</source>
        <translation>내보낼 파일을 만들지 못했습니다! (코드: %1)</translation>
    </message>
</context>
<context>
    <name>CAlertSheet</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>New Notification group</source>
        <translation>새 알림 그룹</translation>
    </message>
</context>
<context>
    <name>CEmailPage</name>
    <message>
        <source>E-mail</source>
        <translation>전자 메일</translation>
    </message>
    <message>
        <source>Specify SMTP server, sender, subject, and body.</source>
        <translation>SMTP 서버, 보내는 사람, 제목과 본문을 지정하십시오.</translation>
    </message>
    <message>
        <source>SMTP server :</source>
        <translation>SMTP 서버 :</translation>
    </message>
    <message>
        <source>Server requires authentication</source>
        <translation>서버 인증 필요</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Sender :</source>
        <translation>보내는 사람 :</translation>
    </message>
    <message>
        <source>Subject :</source>
        <translation>제목 :</translation>
    </message>
    <message>
        <source>Body :</source>
        <translation>본문 :</translation>
    </message>
    <message>
        <source>If you select &apos;Server requires authentication&apos;, you need to type an Account and Password.</source>
        <translation>&apos;서버 인증 필요&apos;를 선택하면 계정과 암호를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>SMTP Log on</source>
        <translation>SMTP 로그온</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>계정 :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>암호 :</translation>
    </message>
</context>
<context>
    <name>CGeneralPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>일반 정보</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름 :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>설명 :</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Summary :</source>
        <translation>요약 :</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>You must type a notification group name.</source>
        <translation>알림 그룹 이름을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>A notification with the name you specified already exists.
Specify a different name.</source>
        <translation>지정한 이름의 알림이 이미 있습니다.
다른 이름을 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>CMethodEditor</name>
    <message>
        <source>WinPopup</source>
        <translation>WinPopup</translation>
    </message>
    <message>
        <source>Use &apos;WinPopup&apos; notification</source>
        <translation>&apos;WinPopup&apos; 알림 사용</translation>
    </message>
    <message>
        <source>The &apos;Use WinPopup notification&apos; box remains unchecked, which causes the Quorvane not to send any messages to the listed accounts although detects the Service DOWN.

Do you want to check it now?</source>
        <translation>&apos;WinPopup 알림 사용&apos; 상자가 선택되지 않아, 서비스 장애를 감지해도 Quorvane이 목록의 계정으로 메시지를 보내지 않습니다.

지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>전자 메일</translation>
    </message>
    <message>
        <source>Use &apos;E-mail&apos; notification</source>
        <translation>&apos;전자 메일&apos; 알림 사용</translation>
    </message>
    <message>
        <source>The &apos;Use E-mail notification&apos; box remains unchecked, which causes the Quorvane not to send any emails to the listed accounts although detects the Service DOWN.

Do you want to check it now?</source>
        <translation>&apos;전자 메일 알림 사용&apos; 상자가 선택되지 않아, 서비스 장애를 감지해도 Quorvane이 목록의 계정으로 메일을 보내지 않습니다.

지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>SMS Korea</source>
        <translation>SMS 한국</translation>
    </message>
    <message>
        <source>Use &apos;SMS Korea&apos; notification</source>
        <translation>&apos;SMS 한국&apos; 알림 사용</translation>
    </message>
    <message>
        <source>The &apos;Use SMS Korea notification&apos; box remains unchecked, which causes the Quorvane not to send any messages to the listed phone numbers although detects the Service DOWN.

Do you want to check it now?</source>
        <translation>&apos;SMS 한국 알림 사용&apos; 상자가 선택되지 않아, 서비스 장애를 감지해도 Quorvane이 목록의 전화번호로 메시지를 보내지 않습니다.

지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Use &apos;Sound&apos; notification</source>
        <translation>&apos;소리&apos; 알림 사용</translation>
    </message>
    <message>
        <source>The &apos;Use Sound notification&apos; box remains unchecked, which causes the Quorvane not to play sound although detects the Service DOWN.

Do you want to check it now?</source>
        <translation>&apos;소리 알림 사용&apos; 상자가 선택되지 않아, 서비스 장애를 감지해도 Quorvane이 소리를 재생하지 않습니다.

지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>응용 프로그램 실행</translation>
    </message>
    <message>
        <source>Use &apos;Execute Application&apos; notification</source>
        <translation>&apos;응용 프로그램 실행&apos; 알림 사용</translation>
    </message>
    <message>
        <source>The &apos;Use Execute Application notification&apos; box remains unchecked, which causes the Quorvane not to execute certain application although detects the Service DOWN.

Do you want to check it now?</source>
        <translation>&apos;응용 프로그램 실행 알림 사용&apos; 상자가 선택되지 않아, 서비스 장애를 감지해도 Quorvane이 응용 프로그램을 실행하지 않습니다.

지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Execute VB script</source>
        <translation>VB 스크립트 실행</translation>
    </message>
    <message>
        <source>Use &apos;Execute VB Script&apos; notification</source>
        <translation>&apos;VB 스크립트 실행&apos; 알림 사용</translation>
    </message>
    <message>
        <source>The &apos;Use Execute VB Script notification&apos; box remains unchecked, which causes the Quorvane not to execute certain script file although detects the Service DOWN.

Do you want to check it now?</source>
        <translation>&apos;VB 스크립트 실행 알림 사용&apos; 상자가 선택되지 않아, 서비스 장애를 감지해도 Quorvane이 스크립트 파일을 실행하지 않습니다.

지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>SMS(Pager) International</source>
        <translation>SMS(호출기) 국제</translation>
    </message>
    <message>
        <source>Use &apos;SMS(Pager) International&apos; notification</source>
        <translation>&apos;SMS(호출기) 국제&apos; 알림 사용</translation>
    </message>
    <message>
        <source>The &apos;Use SMS(Pager) International notification&apos; box remains unchecked, which causes the Quorvane not to send any messages to the listed phone numbers although detects the Service DOWN.

Do you want to check it now?</source>
        <translation>&apos;SMS(호출기) 국제 알림 사용&apos; 상자가 선택되지 않아, 서비스 장애를 감지해도 Quorvane이 목록의 번호로 메시지를 보내지 않습니다.

지금 선택하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CNotiSettingSheet</name>
    <message>
        <source>Notification Setting</source>
        <translation>알림 설정</translation>
    </message>
</context>
<context>
    <name>CNotificationPage</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름 :</translation>
    </message>
    <message>
        <source>You must type a notification name.</source>
        <translation>알림 이름을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>A notification with the name you specified already exists.
Specify a different name.</source>
        <translation>지정한 이름의 알림이 이미 있습니다.
다른 이름을 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>CNotificationSheet</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>새 알림</translation>
    </message>
</context>
<context>
    <name>CNumberListEditor</name>
    <message>
        <source>Add mobile phone numbers to receive an alert message.
You can use only this notification in Korea, South.</source>
        <translation>알림 메시지를 받을 휴대폰 번호를 추가하십시오.
이 알림은 대한민국에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Quorvane sends alphanumeric messages to mobile phones or pagers through the spool folders of smstools.
You can use it all over the world except for Korea, South.</source>
        <translation>Quorvane은 smstools의 스풀 폴더를 통해 휴대폰이나 호출기로 영숫자 메시지를 보냅니다.
대한민국을 제외한 전 세계에서 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>테스트(&amp;T)</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>You must add one or more Cellphone numbers.</source>
        <translation>휴대폰 번호를 하나 이상 추가해야 합니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected recipient?</source>
        <translation>선택한 수신자를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Success : %1</source>
        <translation>성공 : %1</translation>
    </message>
    <message>
        <source>Sending SMS failure : %1</source>
        <translation>SMS 전송 실패 : %1</translation>
    </message>
    <message>
        <source>Success of queueing.
If you want to know whether message sent or not, Open Notification Log window
Service is %1</source>
        <translation>대기열에 넣었습니다.
메시지가 보내졌는지 알려면 알림 로그 창을 여십시오.
서비스: %1</translation>
    </message>
    <message>
        <source>Failure of queueing.</source>
        <translation>대기열에 넣지 못했습니다.</translation>
    </message>
    <message>
        <source>It requires registering a user and charging coins.
For more information, see Help.</source>
        <translation>사용자 등록과 코인 충전이 필요합니다.
자세한 내용은 도움말을 참조하십시오.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
</context>
<context>
    <name>CProgramEditor</name>
    <message>
        <source>Specify an application file and parameters.</source>
        <translation>응용 프로그램 파일과 매개 변수를 지정하십시오.</translation>
    </message>
    <message>
        <source>Specify an vb script file and parameters.</source>
        <translation>VB 스크립트 파일과 매개 변수를 지정하십시오.</translation>
    </message>
    <message>
        <source>You can use the given placeholders as parameters for further processing in the program. See Help. (F1)</source>
        <translation>주어진 자리 표시자를 매개 변수로 써서 프로그램에서 처리할 수 있습니다. 도움말을 보십시오. (F1)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>테스트(&amp;T)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>VB Script</source>
        <translation>VB 스크립트</translation>
    </message>
    <message>
        <source>Application :</source>
        <translation>응용 프로그램 :</translation>
    </message>
    <message>
        <source>VB Script file :</source>
        <translation>VB 스크립트 파일 :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Parameters :</source>
        <translation>매개 변수 :</translation>
    </message>
    <message>
        <source>A file name is required.</source>
        <translation>파일 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Programs and scripts (*);;Shell scripts (*.sh)</source>
        <translation>프로그램과 스크립트 (*);;셸 스크립트 (*.sh)</translation>
    </message>
    <message>
        <source>VBS files (*.vbs);;All files (*)</source>
        <translation>VBS 파일 (*.vbs);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Failed to send a notification for test.</source>
        <translation>테스트 알림을 보내지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CSmsGatewayDlg</name>
    <message>
        <source>SMS gateway</source>
        <translation>SMS 게이트웨이</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Each service is an outgoing queue of smstools: the folder into which its messages are written.</source>
        <translation>각 서비스는 smstools의 발신 대기열, 즉 메시지가 기록되는 폴더입니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>smstools moves each message into one of these folders when it is done.</source>
        <translation>smstools는 처리가 끝난 메시지를 이 폴더 중 하나로 옮깁니다.</translation>
    </message>
    <message>
        <source>Sent :</source>
        <translation>보냄 :</translation>
    </message>
    <message>
        <source>Failed :</source>
        <translation>실패 :</translation>
    </message>
    <message>
        <source>Each service needs a name and a folder.</source>
        <translation>각 서비스에는 이름과 폴더가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>CSmsInterPage</name>
    <message>
        <source>SMS(Pager)</source>
        <translation>SMS(호출기)</translation>
    </message>
    <message>
        <source>Quorvane Network Monitor hands messages for mobile phones and pagers to smstools, which sends them through its modems.</source>
        <translation>Quorvane Network Monitor는 휴대폰과 호출기로 보낼 메시지를 smstools에 넘기며, smstools가 모뎀으로 보냅니다.</translation>
    </message>
    <message>
        <source>Service :</source>
        <translation>서비스 :</translation>
    </message>
    <message>
        <source>Template message :</source>
        <translation>템플릿 메시지 :</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>구성(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>위치(&amp;L)</translation>
    </message>
    <message>
        <source>You cannot configure while monitoring.</source>
        <translation>모니터링 중에는 구성할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CSmsPage</name>
    <message>
        <source>SMS Korea</source>
        <translation>SMS 한국</translation>
    </message>
    <message>
        <source>You can use only this notification in Korea, South.</source>
        <translation>이 알림은 대한민국에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>ID :</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Sender :</source>
        <translation>보내는 사람 :</translation>
    </message>
    <message>
        <source>Sender&apos;s number :</source>
        <translation>보내는 사람 번호 :</translation>
    </message>
    <message>
        <source>Template message :</source>
        <translation>템플릿 메시지 :</translation>
    </message>
</context>
<context>
    <name>CSoundEditor</name>
    <message>
        <source>The selected WAV sound file will be played on the soundcard of the computer Quorvane runs on.</source>
        <translation>선택한 WAV 파일은 Quorvane이 실행되는 컴퓨터의 사운드 카드로 재생됩니다.</translation>
    </message>
    <message>
        <source>BEEP Sound</source>
        <translation>경고음</translation>
    </message>
    <message>
        <source>WAV Sound</source>
        <translation>WAV 소리</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>테스트(&amp;T)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>You must select BEEP or WAV Sound.</source>
        <translation>경고음이나 WAV 소리를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Wave files (*.wav);;All files (*)</source>
        <translation>Wave 파일 (*.wav);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Failed to send a notification for test.</source>
        <translation>테스트 알림을 보내지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CWinPopupPage</name>
    <message>
        <source>WinPopup</source>
        <translation>WinPopup</translation>
    </message>
    <message>
        <source>Configure template message.</source>
        <translation>템플릿 메시지를 구성하십시오.</translation>
    </message>
    <message>
        <source>Template message :</source>
        <translation>템플릿 메시지 :</translation>
    </message>
</context>
</TS>
