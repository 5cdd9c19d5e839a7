<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WebHost</name>
    <message>
        <source>The web server is already running.</source>
        <translation>웹 서버가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Usage: webhost -start IP|none PORT ROOT DEFAULTDOC
       webhost -stop</source>
        <translation>사용법: webhost -start IP|none 포트 루트폴더 기본문서
        webhost -stop</translation>
    </message>
    <message>
        <source>The web server has no root folder to publish.</source>
        <translation>웹 서버가 게시할 루트 폴더가 지정되지 않았습니다.</translation>
    </message>
</context>
</TS>
