<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiMemoryProbe</name>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Enter the share of the commit limit that the committed memory may not reach. 0 means no limit.</source>
        <translation>커밋된 메모리가 도달하면 안 되는 커밋 한도의 비율을 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Max usage (%) :</source>
        <translation>최대 사용률(%) :</translation>
    </message>
    <message>
        <source>Check Memory Usage</source>
        <translation>메모리 사용량 확인</translation>
    </message>
    <message>
        <source>Max usage : %1%</source>
        <translation>최대 사용률 : %1%</translation>
    </message>
    <message>
        <source>Memory Usage : %1% (%2MB / %3MB)</source>
        <translation>메모리 사용률 : %1% (%2MB / %3MB)</translation>
    </message>
    <message>
        <source>The memory usage (%1%) exceeded the limit(%2%).</source>
        <translation>메모리 사용률(%1%)이 제한(%2%)을 넘었습니다.</translation>
    </message>
    <message>
        <source>Monitor the committed memory usage using WMI.</source>
        <translation>WMI로 커밋된 메모리 사용률을 감시합니다.</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>메모리 사용량</translation>
    </message>
    <message>
        <source>Percent(%)</source>
        <translation>퍼센트(%)</translation>
    </message>
</context>
</TS>
