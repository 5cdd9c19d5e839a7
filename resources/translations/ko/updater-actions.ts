<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CComRegisterAction</name>
    <message>
        <source>Registering %1</source>
        <translation>%1 등록 중</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; library failed to register. (%2)</source>
        <translation>&apos;%1&apos; 라이브러리를 등록하지 못했습니다. (%2)</translation>
    </message>
</context>
<context>
    <name>CCopyAction</name>
    <message>
        <source>Copying %1...</source>
        <translation>%1 복사 중...</translation>
    </message>
</context>
<context>
    <name>CDeleteAction</name>
    <message>
        <source>Deleting %1</source>
        <translation>%1 삭제 중</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; file failed to delete. It is being used by another process.</source>
        <translation>&apos;%1&apos; 파일을 삭제하지 못했습니다. 다른 프로세스가 사용하고 있습니다.</translation>
    </message>
</context>
<context>
    <name>CDownloadAction</name>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 다운로드 중...</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; file is not the one that was published.</source>
        <translation>&apos;%1&apos; 파일이 배포된 파일과 다릅니다.</translation>
    </message>
</context>
<context>
    <name>CRunExeAction</name>
    <message>
        <source>Running %1</source>
        <translation>%1 실행 중</translation>
    </message>
    <message>
        <source>the &apos;%1&apos; application failed to run.</source>
        <translation>&apos;%1&apos; 프로그램을 실행하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CServiceAction</name>
    <message>
        <source>Stopping %1</source>
        <translation>%1 중지 중</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>%1 시작 중</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; service failed to stop.</source>
        <translation>&apos;%1&apos; 서비스를 중지하지 못했습니다.</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; service failed to start.</source>
        <translation>&apos;%1&apos; 서비스를 시작하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Fetch</name>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>업데이트 서버가 HTTP 상태 %1(으)로 응답했습니다.</translation>
    </message>
</context>
</TS>
