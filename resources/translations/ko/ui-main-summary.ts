<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CPropertyDoc</name>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
</context>
</TS>
