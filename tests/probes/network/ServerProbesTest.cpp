#include "base/Text.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "probes/support/LoadedProbe.h"
#include "support/Daemons.h"
#include "support/MailServer.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"

#include <QListWidget>

#include <arpa/inet.h>
#include <linux/capability.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sched.h>
#include <sys/syscall.h>

#include <thread>

namespace {

using testing::_;
using testing::HasSubstr;
using testing::StartsWith;
using Case = std::pair<std::string, testing::Matcher<TPollOutcome>>;

TEST(FtpProbe, JudgesTheGreeting) {
    const CLoadedProbe probe("ftpprobe");
    {
        const CFtpServer vsftpd;
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "220", "220 Ready\r\n"));
        EXPECT_TRUE(probe->Detect(20s));
    }
    EXPECT_FALSE(probe->Detect(20s));
    for (const auto& [greeting, code] : {std::pair("421 Too many users\r\n", "421"), {"SSH-2.0-x\r\n", "0"}}) {
        const CScriptedPeer peer(CScriptedPeer::Answering(greeting), 21);
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_FAILED, code, greeting));
        EXPECT_THAT(probe.Poll({20s, 0s}), IsResult(EXT_STATUS_RTT_EXCEEDED, code));
    }
}

TEST(SmtpProbe, SendsItsTestMail) {
    CMailServer server;
    const auto to = [](const char* recipient) {
        return fmt::format(R"(<send use=yes mailfrom=a@test rcptto="{}">)", recipient);
    };
    const Case cases[] = {
        {"", IsResult(EXT_STATUS_OK, "220", StartsWith("220 mail.test"))},
        {to("b@test"), IsResult(EXT_STATUS_OK, "250", "250 Queued\r\n")},
        {to("refused@test"), IsResult(EXT_STATUS_FAILED, "550", "550 No such user\r\n")},
        {to("b@test>\r\nDATA"), IsResult(EXT_STATUS_ERROR, "87")},
    };
    for (const auto& [settings, result] : cases)
        EXPECT_THAT(CLoadedProbe("smtpprobe", "", settings).Poll(), result) << settings;
    ASSERT_EQ(server.Mails().size(), 1U);
    EXPECT_EQ(server.Mails()[0].subject, "[Test] monitoring the status of SMTP server");
    EXPECT_TRUE(CLoadedProbe("smtpprobe")->Detect(20s));

    server.Stop();
    const std::string ok = "250 OK\r\n";
    const CScriptedPeer peer(CScriptedPeer::Answering("220 Hi\r\n", {ok, ok, ok, "452 Disk full\r\n"}), 25);
    EXPECT_THAT(CLoadedProbe("smtpprobe", "", to("b@test")).Poll(), IsResult(EXT_STATUS_FAILED, "452"));
}

TEST(Pop3Probe, EmptiesTheMailbox) {
    CServer dovecot;
    for (const char* name : {"box/new/1.test", "box/new/2.test"})
        dovecot.WriteFile(name, "Subject: x\n\n.\nbody\n");
    dovecot.Start({"dovecot", {"-F", "-c", dovecot.WriteFile("dovecot.conf", R"(
        protocols = pop3
        listen = 127.0.0.1
        base_dir = @DIR@/run
        state_dir = @DIR@/run
        log_path = /dev/stderr
        ssl = no
        auth_failure_delay = 0
        default_internal_user = nobody
        default_internal_group = nogroup
        default_login_user = nobody
        mail_location = maildir:@DIR@/box
        service anvil {
            chroot =
        }
        service pop3-login {
            chroot =
        }
        passdb {
            driver = static
            args = password=secret
        }
        userdb {
            driver = static
            args = uid=nobody gid=nogroup home=@DIR@
        }
        )")}},
                  110);
    const Case cases[] = {
        {"", IsResult(EXT_STATUS_OK, "+OK", HasSubstr("ready"))},
        {"<mboxcheck use=yes user=ops pass=secret>", IsResult(EXT_STATUS_OK, "+OK", HasSubstr("deleted"))},
        {"<mboxcheck use=yes user=ops pass=secret>", IsResult(EXT_STATUS_OK, "+OK", "+OK 0 0\r\n")},
        {"<mboxcheck use=yes user=\"ops\r\nQUIT\" pass=x>", IsResult(EXT_STATUS_ERROR, "87")},
        {"<mboxcheck use=yes user=ops pass=wrong>", IsResult(EXT_STATUS_FAILED, "-ERR", StartsWith("-ERR"))},
    };
    for (const auto& [settings, result] : cases)
        EXPECT_THAT(CLoadedProbe("pop3probe", "", settings).Poll(), result) << settings << dovecot.Output();
}

TEST(Pop3Probe, GoesOnAfterARefusedMessage) {
    const CScriptedPeer peer(CScriptedPeer::Answering("+OK\r\n", {"+OK\r\n", "+OK\r\n", "+OK 2 9\r\n", "-ERR\r\n",
                                                                  "+OK\r\nx\r\n.\r\n", "+OK\r\n", "-ERR no\r\n"}),
                             110);
    EXPECT_THAT(CLoadedProbe("pop3probe", "", "<mboxcheck use=yes user=u pass=p>").Poll(),
                IsResult(EXT_STATUS_OK, "-ERR"));
    EXPECT_EQ(peer.Received(), "USER u\r\nPASS p\r\nSTAT\r\nRETR 1\r\nRETR 2\r\nDELE 1\r\nDELE 2\r\nQUIT\r\n");
}

TEST(LdapProbe, BindsSearchesAndCompares) {
    CServer slapd;
    const std::string settings = slapd.WriteFile(
        "slapd.conf",
        "include /etc/ldap/schema/core.schema\nmodulepath /usr/lib/ldap\n"
        "moduleload back_mdb\ndatabase mdb\nsuffix o=test\nrootdn cn=admin,o=test\nrootpw secret\ndirectory @DIR@\n");
    RunTool("slapadd", {"-f", settings, "-l",
                        slapd.WriteFile("entries", "dn: o=test\nobjectClass: organization\no: test\n\n"
                                                   "dn: cn=Min Kim,o=test\nobjectClass: person\ncn: Min Kim\nsn: Kim\n"
                                                   "description: abc==\n")});
    slapd.Start({"slapd", {"-d", "0", "-f", settings, "-h", "ldap://127.0.0.1"}}, 389);

    const Case cases[] = {
        {"", IsResult(EXT_STATUS_OK, "0x00", "")},
        {R"(<ldap userdn="cn=admin,o=test" pwd=secret>)", IsResult(EXT_STATUS_OK, "0x00")},
        {R"(<ldap userdn="cn=admin,o=test" pwd=wrong>)",
         IsResult(EXT_STATUS_FAILED, "0x31", "The supplied credential is invalid.")},
        {R"(<search basedn="o=test" compare="SN=kim, mail=x &dq;cn=min kim&dq;">)", IsResult(EXT_STATUS_OK, "0x00")},
        {R"(<search basedn="o=test" compare="sn=Lee">)",
         IsResult(EXT_STATUS_FAILED, "0x00", HasSubstr("(Lee <> Kim)."))},
        {R"(<search basedn="o=test" compare="description=abc">)",
         IsResult(EXT_STATUS_FAILED, "0x00", HasSubstr("(abc <> abc==)."))},
        {R"x(<search basedn="o=test" filter="(o=test)">)x",
         IsResult(EXT_STATUS_FAILED, "0x00", "No result for searching directory DN=o=test.")},
        {R"x(<search basedn="o=test" filter="(o=test)" scope=1>)x", IsResult(EXT_STATUS_OK, "0x00")},
        {R"(<search basedn="o=other">)", IsResult(EXT_STATUS_FAILED, "0x20", "Object does not exist.")},
        {R"(<search basedn="o=test" filter="((">)", IsResult(EXT_STATUS_FAILED, "0x57", "The search filter is bad.")},
    };
    for (const auto& [isp, result] : cases)
        EXPECT_THAT(CLoadedProbe("ldapprobe", "", isp).Poll(), result) << isp;
    EXPECT_TRUE(CLoadedProbe("ldapprobe")->Detect(20s));
}

TEST(DnsProbe, AsksTheMonitoredServer) {
    CNameServer dnsmasq("host-record=web.test,127.0.0.9\nmx-host=shop.test,web.test\n");
    const Case cases[] = {
        {R"(<dnsa list="web.test; WEB.test;"></dnsa><mailhost list=shop.test>)", IsResult(EXT_STATUS_OK, "0", "")},
        {R"(<dnsa list="gone.test;web.test">)",
         IsResult(EXT_STATUS_FAILED, "9003", "Failed to query A Record of gone.test: The DNS name does not exist.")},
        {"<dnsa list=gone.test></dnsa><mailhost list=web.test>",
         IsResult(EXT_STATUS_FAILED, "9501", HasSubstr("MX Record of web.test"))},
        {"", IsResult(EXT_STATUS_FAILED, "9005", "The name server refused the query.")},
    };
    for (const auto& [settings, result] : cases)
        EXPECT_THAT(CLoadedProbe("dnsprobe", "", settings).Poll({20s, 0s}), result) << settings;
    EXPECT_THAT(CLoadedProbe("dnsprobe", "", cases[0].first, "127.0.0.2").Poll({1s, 60s}),
                IsResult(EXT_STATUS_FAILED, _));
    // A server name that does not resolve fails each query, and the last failure is told.
    EXPECT_THAT(CLoadedProbe("dnsprobe", "", cases[0].first, "nowhere.invalid").Poll(),
                IsResult(EXT_STATUS_FAILED, "11002",
                         "Failed to query MX Record of shop.test: The name server did not answer."));
    EXPECT_THAT(CLoadedProbe("dnsprobe", "", "", "nowhere.invalid").Poll(), IsResult(EXT_STATUS_FAILED, "11002"));
}

TEST(DnsProbe, EditsItsNameLists) {
    const CLoadedProbe probe("dnsprobe", "", R"(<dnsa list="a b">)");
    CUser user;
    probe.Configure(user, [&](QDialog& sheet) {
        const auto& names = Child<QWidget>(sheet, "addressNames");
        user.OnDialog([](QDialog& input) {
            input.accept();
            Type(input, "name", "c");
            input.accept();
        });
        Click(names, "add");
        Child<QListWidget>(names).setCurrentRow(0);
        Click(names, "delete");
    });
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Please type valid host name."));
    EXPECT_EQ(probe.Stored("isp/dnsa", "list"), "b;c;");
}

void SetKernelValue(const std::string& name, std::string_view value) {
    CFile("/proc/sys/net/ipv4/" + name, O_WRONLY).WriteAt(0, value);
}

TEST(PingProbe, SaysWhenItMayNotPing) {
    const CLoadedProbe probe("pingprobe");
    std::jthread([&] {
        // A network of its own lets no group use datagram sockets, whatever an earlier test allowed in this one.
        ASSERT_EQ(unshare(CLONE_NEWNET), 0);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[2] = {};
        ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_ERROR, "10013", HasSubstr("ping_group_range")));
    });
}

TEST(PingProbe, WorksWithEitherKindOfSocket) {
    const CLoadedProbe probe("pingprobe", "size=1001", "", "127.0.0.5");
    for (const bool datagram : {false, true}) {
        if (datagram)
            SetKernelValue("ping_group_range", "65534 65534");
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "0", StartsWith("Reply from 127.0.0.5 bytes=1001 time")));
        EXPECT_TRUE(probe->Detect(20s));

        // A raw socket also sees its own request on the loopback device.
        SetKernelValue("icmp_echo_ignore_all", "1");
        EXPECT_THAT(probe.Poll({50ms, 60s}),
                    IsResult(EXT_STATUS_ERROR, "11010", "Reply from 127.0.0.5 Request time out"));
        SetKernelValue("icmp_echo_ignore_all", "0");
        EXPECT_THAT(CLoadedProbe("pingprobe", "", "", "192.0.2.1").Poll(), IsResult(EXT_STATUS_ERROR, "11002"));
    }
}

/// Answers each echo request to the address as a router whose source route failed would: with an ICMP error that
/// carries the request's IP header and the first 8 bytes of its ICMP message.
class CSourceRouteFailure {
public:
    explicit CSourceRouteFailure(const char* target) : m_target(inet_addr(target)) {
        const timeval wait{0, 100'000};
        setsockopt(m_socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        m_thread = std::jthread([this](const std::stop_token& stop) { Answer(stop); });
    }

private:
    static uint16_t Checksum(std::string_view bytes) {
        uint32_t sum = 0;
        for (size_t i = 0; i < bytes.size(); ++i)
            sum += static_cast<uint8_t>(bytes[i]) << (i % 2 == 0 ? 8 : 0);
        while (sum >> 16)
            sum = (sum & 0xFFFF) + (sum >> 16);
        return htons(static_cast<uint16_t>(~sum));
    }

    void Answer(const std::stop_token& stop) const {
        char packet[2048];
        while (!stop.stop_requested()) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t length =
                recvfrom(m_socket.Get(), packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &size);
            iphdr ip{};
            if (length < static_cast<ssize_t>(sizeof ip))
                continue;
            std::memcpy(&ip, packet, sizeof ip);
            const size_t quoted = ip.ihl * 4 + 8;
            if (ip.daddr != m_target || length < static_cast<ssize_t>(quoted) || packet[ip.ihl * 4] != ICMP_ECHO)
                continue;
            std::string error = {ICMP_DEST_UNREACH, ICMP_SR_FAILED, 0, 0, 0, 0, 0, 0};
            error.append(packet, quoted);
            const uint16_t sum = Checksum(error);
            std::memcpy(error.data() + 2, &sum, sizeof sum);
            sendto(m_socket.Get(), error.data(), error.size(), 0, reinterpret_cast<sockaddr*>(&from), sizeof from);
        }
    }

    in_addr_t m_target;
    CDescriptor m_socket{socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP)};
    std::jthread m_thread;
};

TEST(PingProbe, TellsAFailedSourceRoute) {
    SetKernelValue("icmp_echo_ignore_all", "1");
    {
        const CSourceRouteFailure router("127.0.0.6");
        const CLoadedProbe probe("pingprobe", "", "", "127.0.0.6");
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_ERROR, "11006", "Reply from 127.0.0.1 Source route failed"));
    }
    SetKernelValue("icmp_echo_ignore_all", "0");
}

} // namespace
