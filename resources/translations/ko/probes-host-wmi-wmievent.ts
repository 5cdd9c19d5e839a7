<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiEventProbe</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Success audit</source>
        <translation>성공 감사</translation>
    </message>
    <message>
        <source>Failure audit</source>
        <translation>실패 감사</translation>
    </message>
    <message>
        <source>Event type :</source>
        <translation>이벤트 형식 :</translation>
    </message>
    <message>
        <source>Criteria of Ignorance</source>
        <translation>무시 조건</translation>
    </message>
    <message>
        <source>An event is ignored when its source holds one of these texts (* for every source), its type is checked, and the pattern is empty or matches its description.</source>
        <translation>이벤트 원본에 이 텍스트 중 하나가 들어 있고(모든 원본은 *), 그 형식이 선택되어 있으며, 패턴이 비어 있거나 설명과 일치하면 이벤트를 무시합니다.</translation>
    </message>
    <message>
        <source>Event source :</source>
        <translation>이벤트 원본 :</translation>
    </message>
    <message>
        <source>Match string :</source>
        <translation>일치 문자열 :</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>The service fails at each event of the log that comes from one of the sources (comma-separated, or * for every source), has one of the checked types and whose description matches the pattern, if one is given.</source>
        <translation>로그의 이벤트가 원본 중 하나(쉼표로 구분, 모든 원본은 *)에서 왔고, 선택한 형식 중 하나이며, 패턴이 주어졌다면 설명이 그 패턴과 일치할 때마다 서비스가 실패합니다.</translation>
    </message>
    <message>
        <source>Event log file :</source>
        <translation>이벤트 로그 파일 :</translation>
    </message>
    <message>
        <source>Criteria of ignorance</source>
        <translation>무시 조건</translation>
    </message>
    <message>
        <source>Event log file is required.</source>
        <translation>이벤트 로그 파일을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Event source is required.</source>
        <translation>이벤트 원본을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Event type is required.</source>
        <translation>이벤트 형식을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>[Information]&amp;nbsp;</source>
        <translation>[정보]&amp;nbsp;</translation>
    </message>
    <message>
        <source>[Warning]&amp;nbsp;</source>
        <translation>[경고]&amp;nbsp;</translation>
    </message>
    <message>
        <source>[Error]&amp;nbsp;</source>
        <translation>[오류]&amp;nbsp;</translation>
    </message>
    <message>
        <source>[Success audit]&amp;nbsp;</source>
        <translation>[성공 감사]&amp;nbsp;</translation>
    </message>
    <message>
        <source>[Failure audit]&amp;nbsp;</source>
        <translation>[실패 감사]&amp;nbsp;</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>이벤트 로그 파일</translation>
    </message>
    <message>
        <source>Event source</source>
        <translation>이벤트 원본</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>이벤트 형식</translation>
    </message>
    <message>
        <source>Match string</source>
        <translation>일치 문자열</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Event Source: %1&lt;br&gt;Event type: %2&lt;br&gt;Match string: %3</source>
        <translation>이벤트 원본: %1&lt;br&gt;이벤트 형식: %2&lt;br&gt;일치 문자열: %3</translation>
    </message>
    <message>
        <source>A bad regular expression is encountered.</source>
        <translation>잘못된 정규식이 있습니다.</translation>
    </message>
    <message>
        <source>Source: %1 Type: %2 Description: %3</source>
        <translation>원본: %1 형식: %2 설명: %3</translation>
    </message>
    <message>
        <source>Monitor the Windows&apos; Event using WMI.</source>
        <translation>WMI로 Windows 이벤트를 감시합니다.</translation>
    </message>
    <message>
        <source>Event occurrence</source>
        <translation>이벤트 발생</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>발생</translation>
    </message>
</context>
</TS>
