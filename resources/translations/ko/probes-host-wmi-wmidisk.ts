<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WmiDiskProbe</name>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Enter the drive, such as C:, and the free space in MB that it must keep. 0 means no limit.</source>
        <translation>C: 같은 드라이브와, 그 드라이브가 남겨 두어야 할 여유 공간을 MB로 입력하십시오. 0은 제한이 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Drive :</source>
        <translation>드라이브 :</translation>
    </message>
    <message>
        <source>Free space limit (MB) :</source>
        <translation>여유 공간 제한(MB) :</translation>
    </message>
    <message>
        <source>The name of disk drive is invalid.</source>
        <translation>디스크 드라이브 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Check Available space</source>
        <translation>사용 가능한 공간 확인</translation>
    </message>
    <message>
        <source>Drive : %1</source>
        <translation>드라이브 : %1</translation>
    </message>
    <message>
        <source>Free space limit : %1MB</source>
        <translation>여유 공간 제한 : %1MB</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: the drive has no medium.</source>
        <translation>%1의 여유 공간을 읽을 수 없습니다. 드라이브에 미디어가 없습니다.</translation>
    </message>
    <message>
        <source>Insufficient %1 free space(%2MB) : Free space limit(%3MB)</source>
        <translation>%1 여유 공간 부족(%2MB) : 여유 공간 제한(%3MB)</translation>
    </message>
    <message>
        <source>Overall %1 free space : %2MB</source>
        <translation>%1 전체 여유 공간 : %2MB</translation>
    </message>
    <message>
        <source>Monitor free space of the disk in the Windows Server using WMI.</source>
        <translation>WMI로 Windows 서버 디스크의 여유 공간을 감시합니다.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
</TS>
