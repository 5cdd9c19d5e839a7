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
<context>
    <name>CStationApp</name>
    <message>
        <source>%1 ended the station while polling %2 / %3. That service is left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3을(를) 폴링하는 중에 %1 때문에 스테이션이 종료되었습니다. 이 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station again, while polling %2 / %3. All its services are left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3을(를) 폴링하는 중에 %1 때문에 스테이션이 다시 종료되었습니다. 이 플러그인의 모든 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station while showing the settings of a new %3 service on %2. Monitoring is not started this time.</source>
        <translation>%2의 새 %3 서비스 설정을 보여 주는 중에 %1 때문에 스테이션이 종료되었습니다. 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station again, while showing the settings of %2 / %3. All its services are left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3의 설정을 보여 주는 중에 %1 때문에 스테이션이 다시 종료되었습니다. 이 플러그인의 모든 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station while showing the settings of %2 / %3. That service is left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3의 설정을 보여 주는 중에 %1 때문에 스테이션이 종료되었습니다. 이 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station again, while changing the settings of %2 / %3. All its services are left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3의 설정을 바꾸는 중에 %1 때문에 스테이션이 다시 종료되었습니다. 이 플러그인의 모든 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station while changing the settings of %2 / %3. That service is left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3의 설정을 바꾸는 중에 %1 때문에 스테이션이 종료되었습니다. 이 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station again, while reading the settings of %2 / %3. All its services are left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3의 설정을 읽는 중에 %1 때문에 스테이션이 다시 종료되었습니다. 이 플러그인의 모든 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station while reading the settings of %2 / %3. That service is left out until the station starts again, and monitoring is not started this time.</source>
        <translation>%2 / %3의 설정을 읽는 중에 %1 때문에 스테이션이 종료되었습니다. 이 서비스는 스테이션을 다시 시작할 때까지 제외되며, 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 ended the station while looking for %3 on %2. Monitoring is not started this time.</source>
        <translation>%2에서 %3을(를) 찾는 중에 %1 때문에 스테이션이 종료되었습니다. 이번에는 모니터링을 시작하지 않습니다.</translation>
    </message>
</context>
</TS>
