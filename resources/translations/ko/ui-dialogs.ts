<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CApplyAllPage1</name>
    <message>
        <source>Select property items to copy</source>
        <translation>복사할 속성 항목 선택</translation>
    </message>
    <message>
        <source>Select property items to copy.
You can copy properties of [Monitoring] and [Alert] to the other Services.</source>
        <translation>복사할 속성 항목을 선택하십시오.
[모니터링]과 [알림] 속성을 다른 서비스에 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Alert condition</source>
        <translation>경고 조건</translation>
    </message>
    <message>
        <source>Alert interval</source>
        <translation>경고 간격</translation>
    </message>
    <message>
        <source>Select one or more property items to copy.</source>
        <translation>복사할 속성 항목을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>모두 해제(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CApplyAllPage2</name>
    <message>
        <source>Select Services to which copy properties.</source>
        <translation>속성을 복사할 서비스를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CDeleteLogPage</name>
    <message>
        <source>Select log files</source>
        <translation>로그 파일 선택</translation>
    </message>
    <message>
        <source>Select log files you want to delete.</source>
        <translation>삭제할 로그 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>비고</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
    <message>
        <source>D&amp;eselect All</source>
        <translation>모두 해제(&amp;E)</translation>
    </message>
    <message>
        <source>archive period(%1days) passed.</source>
        <translation>보관 기간(%1일)이 지났습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected log files?</source>
        <translation>선택한 로그 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Deleting log...</source>
        <translation>로그를 삭제하는 중...</translation>
    </message>
    <message>
        <source>Deleting %1...</source>
        <translation>%1 삭제하는 중...</translation>
    </message>
    <message>
        <source>Failed to delete log %1.</source>
        <translation>%1 로그를 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>로그 삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CDiscoveryScan</name>
    <message>
        <source>Terminating...</source>
        <translation>종료하는 중...</translation>
    </message>
    <message>
        <source>Time left: %1(sec), Servers left: %2</source>
        <translation>남은 시간: %1(초), 남은 서버: %2</translation>
    </message>
    <message>
        <source>Time left: %1(sec), Services left: %2</source>
        <translation>남은 시간: %1(초), 남은 서비스: %2</translation>
    </message>
</context>
<context>
    <name>CEditDevice1</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>IP address :</source>
        <translation>IP 주소 :</translation>
    </message>
    <message>
        <source>ServerGroup :</source>
        <translation>서버 그룹 :</translation>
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
        <source>Icon :</source>
        <translation>아이콘 :</translation>
    </message>
    <message>
        <source>Change Icon...</source>
        <translation>아이콘 변경...</translation>
    </message>
    <message>
        <source>You must type a servergroup name.</source>
        <translation>서버 그룹 이름을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
</context>
<context>
    <name>CEditGroup1</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>ServerGroup name :</source>
        <translation>서버 그룹 이름 :</translation>
    </message>
    <message>
        <source>Apply name to all servers</source>
        <translation>모든 서버에 이름 적용</translation>
    </message>
    <message>
        <source>Icon of all servers :</source>
        <translation>모든 서버의 아이콘 :</translation>
    </message>
    <message>
        <source>Change Icons...</source>
        <translation>아이콘 변경...</translation>
    </message>
    <message>
        <source>You must type a servergroup name.</source>
        <translation>서버 그룹 이름을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>A ServerGroup with the name you specified already exists. Specify a different name.</source>
        <translation>입력한 이름의 서버 그룹이 이미 있습니다. 다른 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
</context>
<context>
    <name>CEditOption1</name>
    <message>
        <source>Monitoring</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>Poll Interval (min)</source>
        <translation>폴링 간격 (분)</translation>
    </message>
    <message>
        <source>Poll Timeout (sec)</source>
        <translation>폴링 시간 제한 (초)</translation>
    </message>
    <message>
        <source>RTT threshold (1/1000sec)</source>
        <translation>RTT 임계값 (1/1000초)</translation>
    </message>
    <message>
        <source>RTT(Round-Trip Time) threshold value must be smaller than Poll Timeout.</source>
        <translation>RTT(왕복 시간) 임계값은 폴링 시간 제한보다 작아야 합니다.</translation>
    </message>
</context>
<context>
    <name>CEditOption2</name>
    <message>
        <source>Alert</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>DOWN alert (every failure)</source>
        <translation>장애 경고 (장애마다)</translation>
    </message>
    <message>
        <source>DOWN alert after service was down N times out of recent M</source>
        <translation>최근 M회 중 N회 장애 시 장애 경고</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>DOWN alert after service was down K times continuously</source>
        <translation>연속 K회 장애 시 장애 경고</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>UP alert (recovery)</source>
        <translation>복구 경고 (복구 시)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>You must not select [DOWN alert] with the others simultaneously.
Condition [DOWN alert] contains the others.</source>
        <translation>[장애 경고]는 다른 장애 조건과 함께 선택할 수 없습니다.
[장애 경고] 조건이 다른 조건을 포함합니다.</translation>
    </message>
    <message>
        <source>You must select one or more out of Alert conditions.</source>
        <translation>경고 조건을 하나 이상 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Alert when detects DOWN</source>
        <translation>장애를 발견할 때마다 경고</translation>
    </message>
    <message>
        <source>Alert at 30 minutes interval</source>
        <translation>30분 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert at an hour interval</source>
        <translation>1시간 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert at 6 hour interval</source>
        <translation>6시간 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert only once</source>
        <translation>한 번만 경고</translation>
    </message>
</context>
<context>
    <name>CEditOption3</name>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>RTT line</source>
        <translation>RTT 선</translation>
    </message>
    <message>
        <source>Inside of RTT</source>
        <translation>RTT 안쪽</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>CEditOption4</name>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Server in Workspace</source>
        <translation>작업 영역의 서버</translation>
    </message>
    <message>
        <source>Server Name (IP)</source>
        <translation>서버 이름 (IP)</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Service in Workspace</source>
        <translation>작업 영역의 서비스</translation>
    </message>
    <message>
        <source>Service Type/Service Name</source>
        <translation>서비스 종류/서비스 이름</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>서비스 종류</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>서비스 이름</translation>
    </message>
    <message>
        <source>Server in Icon window</source>
        <translation>아이콘 창의 서버</translation>
    </message>
    <message>
        <source>ServerGroup/Server Name</source>
        <translation>서버 그룹/서버 이름</translation>
    </message>
    <message>
        <source>ServerGroup/IP</source>
        <translation>서버 그룹/IP</translation>
    </message>
    <message>
        <source>Service in Icon window</source>
        <translation>아이콘 창의 서비스</translation>
    </message>
    <message>
        <source>Server Name/Service Name</source>
        <translation>서버 이름/서비스 이름</translation>
    </message>
    <message>
        <source>IP/Service Name</source>
        <translation>IP/서비스 이름</translation>
    </message>
    <message>
        <source>Service in Graph window</source>
        <translation>그래프 창의 서비스</translation>
    </message>
    <message>
        <source>Server Name/Service Type</source>
        <translation>서버 이름/서비스 종류</translation>
    </message>
    <message>
        <source>IP/Service Type</source>
        <translation>IP/서비스 종류</translation>
    </message>
</context>
<context>
    <name>CEditOption5</name>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Folder for report files</source>
        <translation>보고서 파일 폴더</translation>
    </message>
    <message>
        <source>Word template file</source>
        <translation>Word 서식 파일</translation>
    </message>
    <message>
        <source>Word template(*.doc)</source>
        <translation>Word 서식(*.doc)</translation>
    </message>
    <message>
        <source>PowerPoint template file</source>
        <translation>PowerPoint 서식 파일</translation>
    </message>
    <message>
        <source>PowerPoint template(*.pot)</source>
        <translation>PowerPoint 서식(*.pot)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation>그림 영역</translation>
    </message>
    <message>
        <source>RTT line</source>
        <translation>RTT 선</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>글자</translation>
    </message>
    <message>
        <source>Error symbol</source>
        <translation>오류 기호</translation>
    </message>
    <message>
        <source>Symbol size</source>
        <translation>기호 크기</translation>
    </message>
    <message>
        <source>Report folder is required.</source>
        <translation>보고서 폴더가 필요합니다.</translation>
    </message>
    <message>
        <source>Word template file is required.</source>
        <translation>Word 서식 파일이 필요합니다.</translation>
    </message>
    <message>
        <source>Powerpoint template file is required.</source>
        <translation>PowerPoint 서식 파일이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>CEditOption6</name>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Show a balloon with a summary of status over the tray icon.</source>
        <translation>트레이 아이콘 위에 상태 요약 풍선을 표시합니다.</translation>
    </message>
    <message>
        <source>Show balloon tips with a monitoring result.(Icon window)</source>
        <translation>모니터링 결과를 풍선 도움말로 표시합니다.(아이콘 창)</translation>
    </message>
    <message>
        <source>Allow icons in the error state to blink.(Icon window)</source>
        <translation>오류 상태의 아이콘을 깜박이게 합니다.(아이콘 창)</translation>
    </message>
    <message>
        <source>Minimize the window when it starts monitoring.</source>
        <translation>모니터링을 시작하면 창을 최소화합니다.</translation>
    </message>
    <message>
        <source>Hide the window when it is minimized.</source>
        <translation>창을 최소화하면 숨깁니다.</translation>
    </message>
    <message>
        <source>Refresh Log window when selected item is changed. (Network window)</source>
        <translation>선택한 항목이 바뀌면 로그 창을 새로 고칩니다. (네트워크 창)</translation>
    </message>
    <message>
        <source>Starts monitoring when it begins running.</source>
        <translation>프로그램을 시작할 때 모니터링을 시작합니다.</translation>
    </message>
</context>
<context>
    <name>CEditOption7</name>
    <message>
        <source>Logging</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Logging folder</source>
        <translation>로그 폴더</translation>
    </message>
    <message>
        <source>Archive for ... days</source>
        <translation>보관 기간 (일)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>백업 폴더</translation>
    </message>
    <message>
        <source>Logging folder is required.</source>
        <translation>로그 폴더가 필요합니다.</translation>
    </message>
    <message>
        <source>Backup folder is required.</source>
        <translation>백업 폴더가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>CEditOptionSheet</name>
    <message>
        <source>Program options</source>
        <translation>프로그램 옵션</translation>
    </message>
</context>
<context>
    <name>CExportLogPage1</name>
    <message>
        <source>Select Services and Dates</source>
        <translation>서비스와 날짜 선택</translation>
    </message>
    <message>
        <source>Select Services you want to export.
Pick the start and end dates from calender controls.</source>
        <translation>내보낼 서비스를 선택하십시오.
달력에서 시작 날짜와 끝 날짜를 고르십시오.</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>시작 :</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>끝 :</translation>
    </message>
    <message>
        <source>The start date must be earlier than the end.</source>
        <translation>시작 날짜는 끝 날짜보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>Select any services.</source>
        <translation>서비스를 하나 이상 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CExportLogPage2</name>
    <message>
        <source>Select exporting type</source>
        <translation>내보내기 종류 선택</translation>
    </message>
    <message>
        <source>Exported log data is saved by tab separated values.</source>
        <translation>내보낸 로그 데이터는 탭으로 구분된 값으로 저장됩니다.</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>텍스트 파일</translation>
    </message>
    <message>
        <source>Open with Excel</source>
        <translation>Excel로 열기</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>File name :</source>
        <translation>파일 이름 :</translation>
    </message>
    <message>
        <source>Please enter the file name you want to export.</source>
        <translation>내보낼 파일 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Exporting type must matches the file extension.</source>
        <translation>내보내기 종류와 파일 확장자가 맞아야 합니다.</translation>
    </message>
    <message>
        <source>Text file(*.txt)</source>
        <translation>텍스트 파일(*.txt)</translation>
    </message>
    <message>
        <source>Excel Worksheet(*.xls)</source>
        <translation>Excel 워크시트(*.xls)</translation>
    </message>
</context>
<context>
    <name>CExportLogPage3</name>
    <message>
        <source>Exporting log</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>open exported file</source>
        <translation>내보낸 파일 열기</translation>
    </message>
    <message>
        <source>Exporting log complete.</source>
        <translation>로그 내보내기를 마쳤습니다.</translation>
    </message>
    <message>
        <source>Exporting log was stopped.</source>
        <translation>로그 내보내기를 중지했습니다.</translation>
    </message>
    <message>
        <source>Wizard has completed exporting log.</source>
        <translation>마법사가 로그를 모두 내보냈습니다.</translation>
    </message>
    <message>
        <source>These files of the log could not be read, and the export leaves out what they hold:</source>
        <translation>다음 로그 파일을 읽을 수 없어, 그 안의 기록은 내보내지 않았습니다:</translation>
    </message>
</context>
<context>
    <name>CExportLogProgressDlg</name>
    <message>
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <source>MM/dd/yyyy HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Cannot create file.</source>
        <translation>파일을 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CHtmlSchPage1</name>
    <message>
        <source>A name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |, nor &quot;..&quot; or control characters.</source>
        <translation>이름에는 다음 문자를 쓸 수 없습니다:
\ / : * ? &quot; &lt; &gt; |, &quot;..&quot;과 제어 문자도 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>HTML view wizard</source>
        <translation>HTML 보기 마법사</translation>
    </message>
</context>
<context>
    <name>CHtmlSchPage2</name>
    <message>
        <source>Select Services you want to view.</source>
        <translation>보려는 서비스를 선택하십시오.</translation>
    </message>
    <message>
        <source>Servies :</source>
        <translation>서비스 :</translation>
    </message>
</context>
<context>
    <name>CHtmlViewPage1</name>
    <message>
        <source>Web Server</source>
        <translation>웹 서버</translation>
    </message>
    <message>
        <source>Quorvane publishes the HTML views in the root folder through its own web server, which goes on serving after Quorvane ends until it is stopped.</source>
        <translation>Quorvane은 자체 웹 서버로 루트 폴더의 HTML 보기를 게시합니다. 이 서버는 Quorvane이 끝난 뒤에도 중지할 때까지 계속 실행됩니다.</translation>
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
        <source>Root folder :</source>
        <translation>루트 폴더 :</translation>
    </message>
    <message>
        <source>Default Document : (Ex default.htm)</source>
        <translation>기본 문서 : (예 default.htm)</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>서비스 시작(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top service</source>
        <translation>서비스 중지(&amp;T)</translation>
    </message>
    <message>
        <source>Start web server automatically</source>
        <translation>웹 서버 자동 시작</translation>
    </message>
    <message>
        <source>Failed to start HTTP service. For more information, refer to the Help document.</source>
        <translation>HTTP 서비스를 시작하지 못했습니다. 자세한 내용은 도움말을 참조하십시오.</translation>
    </message>
    <message>
        <source>Web server&apos;s configuration was changed. Web server will be restarted.</source>
        <translation>웹 서버 설정이 바뀌었습니다. 웹 서버를 다시 시작합니다.</translation>
    </message>
    <message>
        <source>(All Unassigned)</source>
        <translation>(모든 주소)</translation>
    </message>
    <message>
        <source>Type a port from 1 to 65535.</source>
        <translation>1에서 65535 사이의 포트를 입력하십시오.</translation>
    </message>
    <message>
        <source>The settings could not be stored.</source>
        <translation>설정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>HTML View</source>
        <translation>HTML 보기</translation>
    </message>
</context>
<context>
    <name>CHtmlViewPage2</name>
    <message>
        <source>HTML View</source>
        <translation>HTML 보기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>List of HTML Views :</source>
        <translation>HTML 보기 목록 :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>수정(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>HTML views are generated every monitoring interval and can be accessed on any web browser.</source>
        <translation>HTML 보기는 모니터링 주기마다 만들어지며 어떤 웹 브라우저로든 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>The HTML view could not be stored.</source>
        <translation>HTML 보기를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected items?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The HTML view could not be removed.</source>
        <translation>HTML 보기를 삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CIconPickerDlg</name>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>CNewDevice1</name>
    <message>
        <source>Discover Servers</source>
        <translation>서버 찾기</translation>
    </message>
    <message>
        <source>Enter single IP or IP boundary you want to discover.</source>
        <translation>찾을 IP 하나 또는 IP 범위를 입력하십시오.</translation>
    </message>
    <message>
        <source>Single server</source>
        <translation>서버 하나</translation>
    </message>
    <message>
        <source>Discover IP boundary</source>
        <translation>IP 범위 찾기</translation>
    </message>
    <message>
        <source>Discover subnet</source>
        <translation>서브넷 찾기</translation>
    </message>
    <message>
        <source>IP address :</source>
        <translation>IP 주소 :</translation>
    </message>
    <message>
        <source>IP boundary :</source>
        <translation>IP 범위 :</translation>
    </message>
    <message>
        <source>Network ID :</source>
        <translation>네트워크 ID :</translation>
    </message>
    <message>
        <source>Subnet mask :</source>
        <translation>서브넷 마스크 :</translation>
    </message>
    <message>
        <source>Invalid IP boundaries.</source>
        <translation>IP 범위가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid subnet.</source>
        <translation>서브넷이 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CNewDevice2</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Select Services to discover</source>
        <translation>찾을 서비스 선택</translation>
    </message>
    <message>
        <source>Select Services and protocols to discover.
If you select all, this may take a few minutes.</source>
        <translation>찾을 서비스와 프로토콜을 선택하십시오.
모두 선택하면 몇 분 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 해제</translation>
    </message>
</context>
<context>
    <name>CNewDevice3</name>
    <message>
        <source>Add Servers and Services</source>
        <translation>서버와 서비스 추가</translation>
    </message>
    <message>
        <source>If you do not want to add, deselect it.
Please enter the name and description. Click Finish button.</source>
        <translation>추가하지 않을 항목은 선택을 해제하십시오.
이름과 설명을 입력하고 완료 단추를 누르십시오.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>찾은 서비스</translation>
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
        <source>Waiting response...</source>
        <translation>응답을 기다리는 중...</translation>
    </message>
    <message>
        <source>+ Available (RTT=%1ms)</source>
        <translation>+ 응답 (RTT=%1ms)</translation>
    </message>
    <message>
        <source>- No response</source>
        <translation>- 응답 없음</translation>
    </message>
    <message>
        <source>This user may not send ping requests, so no server could answer.</source>
        <translation>이 사용자는 핑을 보낼 권한이 없어 어떤 서버도 응답할 수 없었습니다.</translation>
    </message>
</context>
<context>
    <name>CNewDeviceWizard</name>
    <message>
        <source>New Server</source>
        <translation>새 서버</translation>
    </message>
</context>
<context>
    <name>CNewGroup1</name>
    <message>
        <source>Add ServerGroup</source>
        <translation>서버 그룹 추가</translation>
    </message>
    <message>
        <source>Please enter the name of ServerGroup.</source>
        <translation>서버 그룹의 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>ServerGroup name :</source>
        <translation>서버 그룹 이름 :</translation>
    </message>
    <message>
        <source>You must type a servergroup name.</source>
        <translation>서버 그룹 이름을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>New ServerGroup</source>
        <translation>새 서버 그룹</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>CNewService1</name>
    <message>
        <source>Add Service</source>
        <translation>서비스 추가</translation>
    </message>
    <message>
        <source>Select Service to add.
Click Add button and set properties.</source>
        <translation>추가할 서비스를 선택하십시오.
추가 단추를 누르고 속성을 설정하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>새 서비스</translation>
    </message>
</context>
<context>
    <name>CNewService2</name>
    <message>
        <source>Select Services to add</source>
        <translation>추가할 서비스 선택</translation>
    </message>
    <message>
        <source>Check status and select Services to add.</source>
        <translation>상태를 확인하고 추가할 서비스를 선택하십시오.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>! Already added.</source>
        <translation>! 이미 추가됨.</translation>
    </message>
    <message>
        <source>+ Available</source>
        <translation>+ 응답</translation>
    </message>
    <message>
        <source>- No response</source>
        <translation>- 응답 없음</translation>
    </message>
    <message>
        <source>Time left: %1(sec), Services left: %2</source>
        <translation>남은 시간: %1(초), 남은 서비스: %2</translation>
    </message>
    <message>
        <source>Terminating...</source>
        <translation>종료하는 중...</translation>
    </message>
    <message>
        <source>Scan Services</source>
        <translation>서비스 검색</translation>
    </message>
</context>
<context>
    <name>CReportPage1</name>
    <message>
        <source>Report type</source>
        <translation>보고서 종류</translation>
    </message>
    <message>
        <source>Supports Microsoft Word, PowerPoint, HTML type reports.</source>
        <translation>Microsoft Word, PowerPoint, HTML 형식의 보고서를 지원합니다.</translation>
    </message>
    <message>
        <source>Daily report</source>
        <translation>일간 보고서</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>주간 보고서</translation>
    </message>
    <message>
        <source>Monthly report</source>
        <translation>월간 보고서</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>시작 날짜</translation>
    </message>
    <message>
        <source>Select start date from calender control.</source>
        <translation>달력에서 시작 날짜를 고르십시오.</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>문서 종류</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>MS-Word</source>
        <translation>MS-Word</translation>
    </message>
    <message>
        <source>MS-PowerPoint</source>
        <translation>MS-PowerPoint</translation>
    </message>
    <message>
        <source>Report Wizard</source>
        <translation>보고서 마법사</translation>
    </message>
</context>
<context>
    <name>CReportPage2</name>
    <message>
        <source>Select Services you want to report on.</source>
        <translation>보고할 서비스를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CReportScheduleDlg</name>
    <message>
        <source>Report scheduling</source>
        <translation>보고서 예약</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Report type</source>
        <translation>보고서 종류</translation>
    </message>
    <message>
        <source>Doc type</source>
        <translation>문서 종류</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Scheduled tasks :</source>
        <translation>예약된 작업 :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>수정(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>일간</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>주간</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>월간</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Ppt</source>
        <translation>Ppt</translation>
    </message>
    <message>
        <source>The report task could not be stored.</source>
        <translation>보고서 작업을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected items?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The report task could not be removed.</source>
        <translation>보고서 작업을 삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CRptSchPage1</name>
    <message>
        <source>Report scheduling wizard</source>
        <translation>보고서 예약 마법사</translation>
    </message>
</context>
<context>
    <name>CRptSchPage2</name>
    <message>
        <source>Report type</source>
        <translation>보고서 종류</translation>
    </message>
    <message>
        <source>Select one of the report and document types.
Specify the folder to save the report.</source>
        <translation>보고서 종류와 문서 종류를 하나씩 선택하십시오.
보고서는 옵션의 보고서 폴더에 저장됩니다.</translation>
    </message>
    <message>
        <source>Daily report</source>
        <translation>일간 보고서</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>주간 보고서</translation>
    </message>
    <message>
        <source>Monthly report</source>
        <translation>월간 보고서</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>문서 종류</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>MS-Word</source>
        <translation>MS-Word</translation>
    </message>
    <message>
        <source>MS-PowerPoint</source>
        <translation>MS-PowerPoint</translation>
    </message>
</context>
<context>
    <name>CRptSchPage3</name>
    <message>
        <source>Select Services you want to report on.</source>
        <translation>보고할 서비스를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CServicesPage</name>
    <message>
        <source>Select Services</source>
        <translation>서비스 선택</translation>
    </message>
    <message>
        <source>Select any services.</source>
        <translation>서비스를 하나 이상 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CTaskNamePage</name>
    <message>
        <source>General information</source>
        <translation>일반 정보</translation>
    </message>
    <message>
        <source>Specify the name and description.</source>
        <translation>이름과 설명을 입력하십시오.</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>이름 : </translation>
    </message>
    <message>
        <source>Description : </source>
        <translation>설명 : </translation>
    </message>
    <message>
        <source>Name is required.</source>
        <translation>이름을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>The name you specified already exists. Specify a different name.</source>
        <translation>입력한 이름이 이미 있습니다. 다른 이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>ConfigPorting</name>
    <message>
        <source>Please select a folder to which you can copy &apos;monitor.bin&apos; file.</source>
        <translation>&apos;monitor.bin&apos; 파일을 복사할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>This configuration file is in use. Cannot Export.</source>
        <translation>사용 중인 구성 파일입니다. 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The configuration could not be exported: %1</source>
        <translation>구성을 내보내지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Exporting completed.</source>
        <translation>내보내기를 마쳤습니다.</translation>
    </message>
    <message>
        <source>Open monitor.bin</source>
        <translation>monitor.bin 열기</translation>
    </message>
    <message>
        <source>Data file(*.bin)</source>
        <translation>데이터 파일(*.bin)</translation>
    </message>
    <message>
        <source>This configuration file is in use. Cannot Import.</source>
        <translation>사용 중인 구성 파일입니다. 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>가져오는 중...</translation>
    </message>
    <message>
        <source>Analyzing data records. Please wait...</source>
        <translation>데이터 레코드를 분석하는 중입니다. 잠시 기다리십시오...</translation>
    </message>
    <message>
        <source>Import total %1 records.</source>
        <translation>모두 %1개의 레코드를 가져옵니다.</translation>
    </message>
    <message>
        <source>Nothing was imported. %1</source>
        <translation>아무것도 가져오지 않았습니다. %1</translation>
    </message>
    <message>
        <source>Anyone who has the file can read the passwords in it. Keep it where only you can reach it.</source>
        <translation>이 파일을 가진 사람은 누구나 그 안의 비밀번호를 읽을 수 있습니다. 본인만 접근할 수 있는 곳에 보관하십시오.</translation>
    </message>
</context>
<context>
    <name>TCommonTexts</name>
    <message>
        <source>Alert when detects DOWN</source>
        <translation>장애를 발견할 때마다 경고</translation>
    </message>
    <message>
        <source>Alert at 30 minutes interval</source>
        <translation>30분 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert at an hour interval</source>
        <translation>1시간 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert at 6 hour interval</source>
        <translation>6시간 간격으로 경고</translation>
    </message>
    <message>
        <source>Alert only once</source>
        <translation>한 번만 경고</translation>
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
        <source>Everyday</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>All the time</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>DOWN alert</source>
        <translation>장애 경고</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down (%1 of %2) times recently</source>
        <translation>최근 %2회 중 %1회 장애 시 장애 경고</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down %1 times sequentially</source>
        <translation>연속 %1회 장애 시 장애 경고</translation>
    </message>
    <message>
        <source>UP alert</source>
        <translation>복구 경고</translation>
    </message>
    <message>
        <source>Copying properties...</source>
        <translation>속성을 복사하는 중...</translation>
    </message>
    <message>
        <source>To : %1/%2/%3...</source>
        <translation>대상 : %1/%2/%3...</translation>
    </message>
    <message>
        <source>Apply Wizard</source>
        <translation>속성 복사 마법사</translation>
    </message>
</context>
</TS>
