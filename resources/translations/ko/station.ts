<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CReportProgressDlg</name>
    <message>
        <source>Creating report file...</source>
        <translation>보고서 파일 만드는 중...</translation>
    </message>
</context>
</TS>
