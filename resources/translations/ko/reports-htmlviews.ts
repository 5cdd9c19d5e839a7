<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CHtmlViewGenerator</name>
    <message>
        <source>Can not make a HTML View file(%1).
%2</source>
        <translation>HTML 보기 파일(%1)을 만들 수 없습니다.
%2</translation>
    </message>
</context>
</TS>
