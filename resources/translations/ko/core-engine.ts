<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CJobQueue</name>
    <message>
        <source>A monitoring thread could not be started.

%1</source>
        <translation>모니터링 스레드를 시작하지 못했습니다.

%1</translation>
    </message>
    <message>
        <source>A monitoring job has failed.

%1</source>
        <translation>모니터링 작업이 실패했습니다.

%1</translation>
    </message>
</context>
<context>
    <name>CMonitorEngine</name>
    <message>
        <source>Monitoring could not be started.

%1</source>
        <translation>모니터링을 시작하지 못했습니다.

%1</translation>
    </message>
</context>
<context>
    <name>CPollingLogWriter</name>
    <message>
        <source>The polling log cannot be written. Monitoring goes on, but its results may not be kept.

%1: %2</source>
        <translation>폴링 로그를 기록할 수 없습니다. 모니터링은 계속되지만 결과가 저장되지 않을 수 있습니다.

%1: %2</translation>
    </message>
    <message>
        <source>%1 results polled from %2 to %3 could not be kept in the polling log, as it could not be written for too long.</source>
        <translation>폴링 로그를 너무 오래 쓸 수 없어서 %2부터 %3까지 폴링한 결과 %1개를 보관하지 못했습니다.</translation>
    </message>
    <message>
        <source>The polling log of this day is damaged. Its files were given new names, under which they stay as they were:
%1
The further results of the day go to new files.

%2</source>
        <translation>이 날의 폴링 로그가 손상되었습니다. 로그 파일은 새 이름으로 바뀌었고, 그 이름으로 원래 내용 그대로 남아 있습니다:
%1
이 날의 이후 결과는 새 파일에 기록됩니다.

%2</translation>
    </message>
    <message>
        <source>%1 results polled from %2 to %3 waited to be written when the damage was found, and may be missing.</source>
        <translation>손상이 발견되었을 때 기록을 기다리던, %2부터 %3까지 폴링한 결과 %1개가 빠져 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The files of this day&apos;s polling log were removed. The further results of the day go to new files.

%1</source>
        <translation>이 날의 폴링 로그 파일이 삭제되었습니다. 이 날의 이후 결과는 새 파일에 기록됩니다.

%1</translation>
    </message>
</context>
</TS>
