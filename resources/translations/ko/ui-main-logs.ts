<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CLogGraphDoc</name>
    <message>
        <source>LogGraph - %1/%2/%3</source>
        <translation>로그 그래프 - %1/%2/%3</translation>
    </message>
    <message>
        <source>%1 Graph</source>
        <translation>%1 그래프</translation>
    </message>
</context>
<context>
    <name>CLogGraphView</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>6 minutes</source>
        <translation>6분</translation>
    </message>
    <message>
        <source>12 minutes</source>
        <translation>12분</translation>
    </message>
    <message>
        <source>&amp;Horizontal lines</source>
        <translation>가로선(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Vertical lines</source>
        <translation>세로선(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>채우기(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>속성(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>CLogGraphWindow</name>
    <message>
        <source>LogGraph</source>
        <translation>로그 그래프</translation>
    </message>
    <message>
        <source>Select date.</source>
        <translation>날짜를 선택합니다.</translation>
    </message>
    <message>
        <source>Flexible scale of Y-axis</source>
        <translation>Y축 자동 눈금</translation>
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
        <source>These files of the log could not be read, and the graph leaves out what they hold:</source>
        <translation>다음 로그 파일을 읽을 수 없어, 그 안의 기록은 그래프에서 빠졌습니다:</translation>
    </message>
</context>
<context>
    <name>CLogListModel</name>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>RTT(ms)</source>
        <translation>응답 시간(ms)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Reply code</source>
        <translation>응답 코드</translation>
    </message>
    <message>
        <source>Reply message</source>
        <translation>응답 메시지</translation>
    </message>
</context>
<context>
    <name>CLogWindow</name>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Select date.</source>
        <translation>날짜를 선택합니다.</translation>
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
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export log.</source>
        <translation>로그를 내보냅니다.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Cannot read log of %1/%2 anymore.</source>
        <translation>%1/%2의 로그를 더 이상 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The reply messages could not be read:</source>
        <translation>응답 메시지를 읽을 수 없습니다:</translation>
    </message>
    <message>
        <source>The log of this day could not be read:</source>
        <translation>이 날의 로그를 읽을 수 없습니다:</translation>
    </message>
</context>
</TS>
