#pragma once

#include "base/Text.h"
#include "support/Sandbox.h"
#include "support/Server.h"

#include <cstdlib>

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

/// MIT's KDC of the realm QUORVANE.TEST on TCP port 88 of 127.0.0.1, with its configuration and database in its
/// folder. It knows the user "monitor" and the service "HTTP/127.0.0.1", each with its key in a keytab. This program
/// and its children use its configuration and the credential cache of its folder while it lives.
class CKdc : public CServer {
public:
    static constexpr const char* kRealm = "QUORVANE.TEST";

    CKdc() {
        setenv("KRB5_CONFIG", WriteFile("krb5.conf", kClientSettings).c_str(), 1);
        setenv("KRB5_KDC_PROFILE", WriteFile("kdc.conf", kKdcSettings).c_str(), 1);
        setenv("KRB5CCNAME", ("FILE:" + (Folder() / "ccache").string()).c_str(), 1);
        RunTool("kdb5_util", {"-r", kRealm, "-P", "master-key", "create", "-s"});
        for (const char* query : {"addprinc -randkey monitor", "addprinc -randkey HTTP/127.0.0.1",
                                  "ktadd -k @DIR@/monitor.keytab monitor", "ktadd -k @DIR@/http.keytab HTTP/127.0.0.1"})
            RunTool("kadmin.local", {"-r", kRealm, "-q", ReplaceAll(query, "@DIR@", Folder().string())});
        Start({"krb5kdc", {"-n", "-r", kRealm}}, 88);
    }

    ~CKdc() {
        for (const char* name : {"KRB5_CONFIG", "KRB5_KDC_PROFILE", "KRB5CCNAME"})
            unsetenv(name);
    }

    /// The keytab that a server of the service accepts logons with.
    std::string ServiceKeytab() const { return (Folder() / "http.keytab").string(); }

    /// Gets the ticket of "monitor" into the credential cache, as a logon to the station's desktop does.
    void LogOn() const { RunTool("kinit", {"-k", "-t", (Folder() / "monitor.keytab").string(), "monitor"}); }

private:
    static constexpr const char* kClientSettings = R"([libdefaults]
default_realm = QUORVANE.TEST
dns_lookup_kdc = false
dns_lookup_realm = false
dns_canonicalize_hostname = false
rdns = false
udp_preference_limit = 1
[realms]
QUORVANE.TEST = {
    kdc = 127.0.0.1:88
}
[domain_realm]
127.0.0.1 = QUORVANE.TEST
)";
    static constexpr const char* kKdcSettings = R"([kdcdefaults]
kdc_listen = 127.0.0.1:88
kdc_tcp_listen = 127.0.0.1:88
[realms]
QUORVANE.TEST = {
    database_name = @DIR@/principal
    key_stash_file = @DIR@/stash
    acl_file = @DIR@/kadm5.acl
}
[logging]
kdc = STDERR
)";
};
