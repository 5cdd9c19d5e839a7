<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiProcessProbe</name>
    <message>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Enter the program&apos;s file name with its extension, such as notepad.exe. Its case does not matter.</source>
        <translation>notepad.exe처럼 확장자를 포함한 프로그램 파일 이름을 입력하십시오. 대소문자는 구별하지 않습니다.</translation>
    </message>
    <message>
        <source>Process name :</source>
        <translation>프로세스 이름 :</translation>
    </message>
    <message>
        <source>Specify a valid process name(including file extention).</source>
        <translation>올바른 프로세스 이름(파일 확장자 포함)을 지정하십시오.</translation>
    </message>
    <message>
        <source>Check Process</source>
        <translation>프로세스 확인</translation>
    </message>
    <message>
        <source>The process %1 is not running.</source>
        <translation>프로세스 %1이(가) 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>The process %1 is running.</source>
        <translation>프로세스 %1이(가) 실행 중입니다.</translation>
    </message>
    <message>
        <source>Monitor a process of the Windows Server using WMI.</source>
        <translation>WMI로 Windows 서버의 프로세스를 감시합니다.</translation>
    </message>
    <message>
        <source>Process </source>
        <translation>프로세스 </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
</context>
</TS>
