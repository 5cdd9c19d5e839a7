<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Do you want to stop updating?</source>
        <translation>업데이트를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Renewo Information...</source>
        <translation>Renewo 정보...</translation>
    </message>
    <message>
        <source>Renewo Information</source>
        <translation>Renewo 정보</translation>
    </message>
    <message>
        <source>The current Windows logon user cannot run the Renewo.
.Ask for information to the system administrator.</source>
        <translation>현재 로그온한 사용자는 Renewo를 실행할 수 없습니다.
시스템 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Cannot initialize the Renewo. (%1)</source>
        <translation>Renewo를 초기화할 수 없습니다. (%1)</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트를 확인하는 중...</translation>
    </message>
    <message>
        <source>No update address is set.
Enter it in the file %1 of the program folder.</source>
        <translation>업데이트 주소가 설정되어 있지 않습니다.
프로그램 폴더의 %1 파일에 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Cannot receive application update information.</source>
        <translation>프로그램 업데이트 정보를 받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>업데이트 정보가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Your software is the latest version.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The latest updates &apos;%1&apos; are available for your software.
Click update button for installing.
The updating requires privilege of installing software.</source>
        <translation>최신 업데이트 &apos;%1&apos;을(를) 설치할 수 있습니다.
설치하려면 업데이트 단추를 누르십시오.
업데이트하려면 소프트웨어 설치 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Click here for detail</source>
        <translation>자세한 내용 보기</translation>
    </message>
    <message>
        <source>The update process complete.</source>
        <translation>업데이트 작업이 끝났습니다.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Installing of the latest updates &apos;%1&apos; are canceled.
You may retry install net time.</source>
        <translation>최신 업데이트 &apos;%1&apos;의 설치를 취소했습니다.
나중에 다시 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>The latest updates &apos;%1&apos; failed to install.
You may retry install net time.</source>
        <translation>최신 업데이트 &apos;%1&apos;을(를) 설치하지 못했습니다.
나중에 다시 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>Installing of the latest updates &apos;%1&apos; are completed.
You have to restart this computer to finish updating.</source>
        <translation>최신 업데이트 &apos;%1&apos;의 설치를 마쳤습니다.
업데이트를 완료하려면 컴퓨터를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Installing of the latest updates &apos;%1&apos; are completed.</source>
        <translation>최신 업데이트 &apos;%1&apos;의 설치를 마쳤습니다.</translation>
    </message>
</context>
</TS>
