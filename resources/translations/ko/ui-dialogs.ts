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
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Alert condition</source>
        <translation>알림 조건</translation>
    </message>
    <message>
        <source>Alert interval</source>
        <translation>알림 간격</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 해제</translation>
    </message>
    <message>
        <source>Select one or more property items to copy.</source>
        <translation>복사할 속성 항목을 하나 이상 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CApplyAllPage2</name>
    <message>
        <source>Select Services</source>
        <translation>서비스 선택</translation>
    </message>
    <message>
        <source>Select Services to which copy properties.</source>
        <translation>속성을 복사할 서비스를 선택하십시오.</translation>
    </message>
    <message>
        <source>Sort by server</source>
        <translation>서버별 정렬</translation>
    </message>
    <message>
        <source>Sort by service</source>
        <translation>서비스별 정렬</translation>
    </message>
    <message>
        <source>Select any services.</source>
        <translation>서비스를 선택하십시오.</translation>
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
이름과 설명을 입력하고 마침 단추를 누르십시오.</translation>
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
</context>
<context>
    <name>TCommonTexts</name>
    <message>
        <source>Alert when detects DOWN</source>
        <translation>DOWN을 감지할 때마다 알림</translation>
    </message>
    <message>
        <source>Alert at 30 minutes interval</source>
        <translation>30분 간격으로 알림</translation>
    </message>
    <message>
        <source>Alert at an hour interval</source>
        <translation>1시간 간격으로 알림</translation>
    </message>
    <message>
        <source>Alert at 6 hour interval</source>
        <translation>6시간 간격으로 알림</translation>
    </message>
    <message>
        <source>Alert only once</source>
        <translation>한 번만 알림</translation>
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
        <translation>DOWN 알림</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down (%1 of %2) times recently</source>
        <translation>최근 %2번 중 %1번 서비스가 다운되면 DOWN 알림</translation>
    </message>
    <message>
        <source>DOWN alert after Service was down %1 times sequentially</source>
        <translation>서비스가 연속 %1번 다운되면 DOWN 알림</translation>
    </message>
    <message>
        <source>UP alert</source>
        <translation>UP 알림</translation>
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
