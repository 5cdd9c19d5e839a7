<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Errors</name>
    <message>
        <source>The file was not found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The path was not found.</source>
        <translation>경로를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Too many files are open.</source>
        <translation>열려 있는 파일이 너무 많습니다.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>The handle is invalid.</source>
        <translation>핸들이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The data is invalid.</source>
        <translation>데이터가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The file cannot be moved to another file system.</source>
        <translation>파일을 다른 파일 시스템으로 옮길 수 없습니다.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>읽기 전용 파일 시스템입니다.</translation>
    </message>
    <message>
        <source>The system reported a failure.</source>
        <translation>시스템이 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>The file is in use.</source>
        <translation>파일이 사용 중입니다.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>A parameter is incorrect.</source>
        <translation>매개 변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The folder is not empty.</source>
        <translation>폴더가 비어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The file is not a program.</source>
        <translation>실행할 수 있는 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The name or the command line is too long.</source>
        <translation>이름이나 명령줄이 너무 깁니다.</translation>
    </message>
    <message>
        <source>The file has reached its greatest size.</source>
        <translation>파일이 최대 크기에 도달했습니다.</translation>
    </message>
    <message>
        <source>A folder stands where a file is needed.</source>
        <translation>파일이 있어야 할 자리에 폴더가 있습니다.</translation>
    </message>
    <message>
        <source>The operation was stopped.</source>
        <translation>작업이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The device could not be read or written.</source>
        <translation>장치를 읽거나 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>작업 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The file has another version or format.</source>
        <translation>파일의 버전이나 형식이 다릅니다.</translation>
    </message>
    <message>
        <source>A stored password cannot be read with this user&apos;s key file. Restore the key file or enter the password again.</source>
        <translation>이 사용자의 키 파일로는 저장된 암호를 읽을 수 없습니다. 키 파일을 복원하거나 암호를 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>메시지가 너무 큽니다.</translation>
    </message>
    <message>
        <source>The address and port are already in use.</source>
        <translation>주소와 포트가 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>The address is not available on this computer.</source>
        <translation>이 컴퓨터에서 사용할 수 없는 주소입니다.</translation>
    </message>
    <message>
        <source>The network is down.</source>
        <translation>네트워크가 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>The network is unreachable.</source>
        <translation>네트워크에 도달할 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>연결이 중단되었습니다.</translation>
    </message>
    <message>
        <source>The connection was reset by the remote host.</source>
        <translation>원격 호스트가 연결을 끊었습니다.</translation>
    </message>
    <message>
        <source>The system has no buffer space left.</source>
        <translation>시스템 버퍼 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The socket is not connected.</source>
        <translation>소켓이 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The remote host closed the connection before its reply was complete.</source>
        <translation>원격 호스트가 응답을 마치기 전에 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The remote host did not respond.</source>
        <translation>원격 호스트가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>연결이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The host is down.</source>
        <translation>호스트가 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>The host is unreachable.</source>
        <translation>호스트에 도달할 수 없습니다.</translation>
    </message>
    <message>
        <source>No such host is known.</source>
        <translation>알 수 없는 호스트입니다.</translation>
    </message>
    <message>
        <source>The name server did not answer.</source>
        <translation>이름 서버가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The URL is invalid.</source>
        <translation>URL이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired or is not valid yet.</source>
        <translation>서버 인증서가 만료되었거나 아직 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was made out to another host name.</source>
        <translation>서버 인증서가 다른 호스트 이름으로 발급되었습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was not issued by a trusted authority.</source>
        <translation>서버 인증서가 신뢰할 수 있는 기관에서 발급되지 않았습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is invalid.</source>
        <translation>서버의 응답이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>보안 연결을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>오류 %1.</translation>
    </message>
    <message>
        <source>This user may not ping. An administrator can allow it with: sysctl -w net.ipv4.ping_group_range=&apos;0 2147483647&apos;</source>
        <translation>이 사용자는 ping을 보낼 권한이 없습니다. 관리자가 다음 명령으로 허용할 수 있습니다: sysctl -w net.ipv4.ping_group_range=&apos;0 2147483647&apos;</translation>
    </message>
    <message>
        <source>The name server could not read the query.</source>
        <translation>이름 서버가 질의를 해석하지 못했습니다.</translation>
    </message>
    <message>
        <source>The name server reported a failure.</source>
        <translation>이름 서버가 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>The DNS name does not exist.</source>
        <translation>DNS 이름이 없습니다.</translation>
    </message>
    <message>
        <source>The name server does not support the query.</source>
        <translation>이름 서버가 이 질의를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The name server refused the query.</source>
        <translation>이름 서버가 질의를 거부했습니다.</translation>
    </message>
    <message>
        <source>The name has no record of that type.</source>
        <translation>이 이름에는 해당 종류의 레코드가 없습니다.</translation>
    </message>
    <message>
        <source>The name server&apos;s reply is invalid.</source>
        <translation>이름 서버의 응답이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The DNS name is invalid.</source>
        <translation>DNS 이름이 올바르지 않습니다.</translation>
    </message>
</context>
</TS>
