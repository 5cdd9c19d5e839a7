<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CProbePluginRegistry</name>
    <message>
        <source>Failed to load the following plugin dll.

%1</source>
        <translation>다음 플러그인을 불러오지 못했습니다.

%1</translation>
    </message>
</context>
<context>
    <name>CServiceNode</name>
    <message>
        <source>The stored settings of %1 cannot be read.</source>
        <translation>%1의 저장된 설정을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CStationDoc</name>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>%1 already has added.</source>
        <translation>%1은(는) 이미 추가되어 있습니다.</translation>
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
    <message>
        <source>MM/dd/yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
</TS>
