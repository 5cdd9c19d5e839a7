<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>LumScript</name>
    <message>
        <source>Usage: lumscript -lum LumFile -param LumParam
	-lum LumFile   LUM file to run.
	-param LumParam  Parameters to be passed LUM file.</source>
        <translation>사용법: lumscript -lum LumFile -param LumParam
	-lum LumFile   실행할 LUM 파일
	-param LumParam  LUM 파일에 넘길 매개 변수</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
</context>
</TS>
