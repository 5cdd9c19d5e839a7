<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>VbsProbe</name>
    <message>
        <source>Vbs</source>
        <translation>Vbs</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>The script reports through Results: Status, Value, Code and Message. It reads its words as Arguments(1) to Arguments(Arguments.Count), and the server and service as Arguments.Host and Arguments.ServiceName.</source>
        <translation>스크립트는 Results의 Status, Value, Code, Message로 결과를 알립니다. 단어는 Arguments(1)부터 Arguments(Arguments.Count)까지, 서버와 서비스는 Arguments.Host와 Arguments.ServiceName으로 읽습니다.</translation>
    </message>
    <message>
        <source>VB script file</source>
        <translation>VB 스크립트 파일</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Title of graph</source>
        <translation>그래프 제목</translation>
    </message>
    <message>
        <source>Unit of Yaxis</source>
        <translation>Y축 단위</translation>
    </message>
    <message>
        <source>A vb script file is required.</source>
        <translation>VB 스크립트 파일이 필요합니다.</translation>
    </message>
    <message>
        <source>Title of graph and unit of yaxis are required.</source>
        <translation>그래프 제목과 Y축 단위가 필요합니다.</translation>
    </message>
    <message>
        <source>VBS Files (*.vbs)</source>
        <translation>VBS 파일 (*.vbs)</translation>
    </message>
    <message>
        <source>Status: %1
%2: %3 %4
Reply code: %5
Reply message: %6</source>
        <translation>상태: %1
%2: %3 %4
응답 코드: %5
응답 메시지: %6</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>응답 시간</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Monitor something executing vb script.</source>
        <translation>VB 스크립트를 실행하여 무엇이든 감시합니다.</translation>
    </message>
</context>
</TS>
