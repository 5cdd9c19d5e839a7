#pragma once

#include "support/Sandbox.h"
#include "support/Server.h"

/// vsftpd on port 21 of an address.
class CFtpServer : public CServer {
public:
    explicit CFtpServer(const std::string& address = "127.0.0.1") {
        const std::string settings = "listen=YES\nlisten_address=" + address +
                                     "\nrun_as_launching_user=YES\nseccomp_sandbox=NO\nftpd_banner=Ready\n";
        Start({"vsftpd", {WriteFile("vsftpd.conf", settings)}}, 21);
    }
};

/// dnsmasq on 127.0.0.1, which is also where the sandbox looks names up. It knows the zone "test" by the lines
/// given, and refuses every other.
class CNameServer : public CServer {
public:
    explicit CNameServer(const std::string& lines) {
        const std::string settings = "no-resolv\nno-hosts\nlisten-address=127.0.0.1\nbind-interfaces\nlocal=/test/\n"
                                     "local-ttl=300\nlog-facility=-\n";
        Start({"dnsmasq", {"--no-daemon", "--conf-file=" + WriteFile("dnsmasq.conf", settings + lines)}}, 53,
              Protocol::Udp);
    }
};

/// snmpd on UDP port 161 of 127.0.0.1, which grants the community "public" read access. `lines` are further lines
/// of its configuration, such as `override` lines that fix values.
class CSnmpDaemon : public CServer {
public:
    explicit CSnmpDaemon(const std::string& lines = {}) {
        const std::string settings = "rocommunity public 127.0.0.1\ndontLogTCPWrappersConnects yes\n" + lines;
        Start({"/usr/sbin/snmpd",
               {"-f", "-Le", "-C", "-c", WriteFile("snmpd.conf", settings), "udp:127.0.0.1:161"},
               {},
               {{"SNMP_PERSISTENT_DIR", Folder().string()}, {"MIBS", ""}}},
              161, Protocol::Udp);
    }
};

/// MariaDB on port 3306 of 127.0.0.1, with a data folder of its own, the database "shop" and the user "ops"
/// whose password is "secret".
class CMariaDb : public CServer {
public:
    CMariaDb() {
        RunTool("mariadb-install-db", {"--no-defaults", "--datadir=" + (Folder() / "data").string(),
                                       "--auth-root-authentication-method=normal", "--skip-test-db"});
        Start({"mariadbd",
               {"--no-defaults", "--datadir=" + (Folder() / "data").string(), "--socket=" + Socket(),
                "--bind-address=127.0.0.1", "--port=3306", "--skip-name-resolve", "--innodb-use-native-aio=0",
                "--innodb-buffer-pool-size=16M", "--log-error=" + (Folder() / "error.log").string()}},
              3306);
        Run("CREATE DATABASE shop; CREATE USER ops@'%' IDENTIFIED BY 'secret'; GRANT ALL ON *.* TO ops@'%';");
    }

    /// Runs statements as the administrator, in the database "shop" once it exists.
    std::string Run(const std::string& statements) const {
        return RunTool("mariadb", {"--no-defaults", "--socket=" + Socket(), "-uroot", "-N", "-e", statements});
    }

private:
    std::string Socket() const { return (Folder() / "socket").string(); }
};
