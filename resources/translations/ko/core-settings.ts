<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CAppEnv</name>
    <message>
        <source>The data folder could not be prepared.

%1</source>
        <translation>데이터 폴더를 준비하지 못했습니다.

%1</translation>
    </message>
</context>
<context>
    <name>CConfigDatabase</name>
    <message>
        <source>The change could not be stored.

%1</source>
        <translation>변경 내용을 저장하지 못했습니다.

%1</translation>
    </message>
    <message>
        <source>The configuration could not be read.

%1</source>
        <translation>구성을 읽지 못했습니다.

%1</translation>
    </message>
</context>
</TS>
