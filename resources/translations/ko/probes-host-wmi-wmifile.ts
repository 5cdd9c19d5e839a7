<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiFileProbe</name>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Enter the file&apos;s path on the server, such as C:\logs\app.log, and the size in KB that it may not exceed. 0 means no limit.</source>
        <translation>C:\logs\app.log 같은 서버의 파일 경로와, 넘으면 안 되는 크기를 KB로 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>File name :</source>
        <translation>파일 이름 :</translation>
    </message>
    <message>
        <source>Max size (KB) :</source>
        <translation>최대 크기(KB) :</translation>
    </message>
    <message>
        <source>The file name and size are required.</source>
        <translation>파일 이름과 크기를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Check File size</source>
        <translation>파일 크기 확인</translation>
    </message>
    <message>
        <source>File : %1</source>
        <translation>파일 : %1</translation>
    </message>
    <message>
        <source>Max size : %1KB</source>
        <translation>최대 크기 : %1KB</translation>
    </message>
    <message>
        <source>The size of %1 cannot be read.</source>
        <translation>%1의 크기를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 size(%2KB) is over limit(%3KB).</source>
        <translation>%1 크기(%2KB)가 제한(%3KB)을 넘었습니다.</translation>
    </message>
    <message>
        <source>%1 size : %2KB</source>
        <translation>%1 크기 : %2KB</translation>
    </message>
    <message>
        <source>Monitor file size in the Windows Server using WMI.</source>
        <translation>WMI로 Windows 서버의 파일 크기를 감시합니다.</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
</TS>
