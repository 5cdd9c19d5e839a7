#include "probes/host/wmi/common/WmiConnection.h"

#include "platform/Clock.h"
#include "support/Daemons.h"
#include "support/Sandbox.h"
#include "support/WmiHost.h"

#include <gmock/gmock.h>

#include <cstdlib>

// The NTLM mechanism leaks what it fetches from OpenSSL. Whole stacks let tests/support/leaks.supp tell its leaks
// from ours.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

namespace {

using namespace std::chrono_literals;

const TWmiLogon kLogon{"127.0.0.1", CWmiHost::kAccount, CWmiHost::kPassword};

const std::string kProcesses = R"({"page": 2, "classes": {
  "Win32_Process": [{"Name": "alpha", "WorkingSetSize": "3221225472", "ExecutablePath": null},
                    {"Name": "it's a <b>&c\\d", "WorkingSetSize": "10"},
                    {"Name": "gamma", "WorkingSetSize": "20"}]},
  "fault": {"Win32_Broken": 2147749907}})";

std::vector<CWmiObject> Query(CWmiConnection& connection, const std::string& wql, size_t stopAfter = SIZE_MAX) {
    std::vector<CWmiObject> objects;
    const bool done = connection.ExecQuery(
        wql,
        [&](const CWmiObject& object) {
            objects.push_back(object);
            return objects.size() < stopAfter;
        },
        CDeadline(5s));
    EXPECT_TRUE(done) << std::hex << connection.GetLastError();
    return objects;
}

std::vector<std::string> Names(const std::vector<CWmiObject>& objects) {
    std::vector<std::string> names;
    for (const CWmiObject& object : objects)
        names.push_back(object.Get("name").value_or("(null)"));
    return names;
}

TEST(WmiConnection, QueriesPageByPageOverOneLogon) {
    const CWmiHost host(kProcesses);
    CWmiConnection connection;
    ASSERT_TRUE(connection.Connect(kLogon, CDeadline(5s))) << std::hex << connection.GetLastError();

    const std::vector<CWmiObject> all = Query(connection, "SELECT * FROM Win32_Process");
    EXPECT_THAT(Names(all), testing::ElementsAre("alpha", "it's a <b>&c\\d", "gamma"));
    EXPECT_EQ(all[0].Get("WORKINGSETSIZE"), "3221225472");
    EXPECT_TRUE(all[0].Has("executablepath"));
    EXPECT_EQ(all[0].Get("ExecutablePath"), std::nullopt);

    // A name with quotes, a backslash and markup reaches the host as the very text.
    const std::vector<CWmiObject> one =
        Query(connection, "SELECT Name FROM Win32_Process WHERE Name = " + WqlString("it's a <b>&c\\d"));
    EXPECT_THAT(Names(one), testing::ElementsAre("it's a <b>&c\\d"));
    EXPECT_FALSE(one[0].Has("WorkingSetSize"));

    // A query stopped early releases its enumeration, and the connection goes on.
    EXPECT_THAT(Names(Query(connection, "SELECT * FROM Win32_Process", 1)), testing::ElementsAre("alpha"));
    EXPECT_THAT(Names(Query(connection, "SELECT * FROM Win32_Process WHERE Name = 'none'")), testing::IsEmpty());

    EXPECT_EQ(host.Actions(), "Enumerate\nPull\nEnumerate\nEnumerate\nRelease\nEnumerate\n");
    const std::string capture = host.Capture();
    // Two legs of one logon, however many requests followed, and nothing of them readable on the wire.
    size_t logons = 0;
    for (size_t at = capture.find("Authorization: Negotiate"); at != std::string::npos;
         at = capture.find("Authorization: Negotiate", at + 1))
        ++logons;
    EXPECT_EQ(logons, 2u);
    for (const char* secret : {CWmiHost::kPassword, "Win32_Process", "SELECT", "alpha", "3221225472", "Envelope"})
        EXPECT_EQ(capture.find(secret), std::string::npos) << secret;
}

TEST(WmiConnection, ReportsTheHostsStatusCodes) {
    const CWmiHost host(kProcesses);
    CWmiConnection connection;
    EXPECT_FALSE(connection.Connect({"127.0.0.1", CWmiHost::kAccount, "wrong"}, CDeadline(5s)));
    EXPECT_EQ(connection.GetLastError(), kWmiAccessDenied);
    EXPECT_FALSE(connection.Connect({"127.0.0.1", "CORP\\nobody", CWmiHost::kPassword}, CDeadline(5s)));
    EXPECT_EQ(connection.GetLastError(), kWmiAccessDenied);
    EXPECT_FALSE(connection.Connect({"127.0.0.2", CWmiHost::kAccount, CWmiHost::kPassword}, CDeadline(5s)));
    EXPECT_EQ(connection.GetLastError(), kWmiUnreachable);
    // A host text is never more of the URL than its host.
    EXPECT_FALSE(connection.Connect({"127.0.0.1:5985/wsman?", CWmiHost::kAccount, CWmiHost::kPassword}, CDeadline(5s)));
    EXPECT_EQ(connection.GetLastError(), kWmiInvalidParameter);

    ASSERT_TRUE(connection.Connect(kLogon, CDeadline(5s)));
    const TWmiSink none = [](const CWmiObject&) { return true; };
    const std::vector<std::pair<std::string, uint32_t>> faults{{"SELECT * FROM Win32_Broken", 0x80041013},
                                                               {"SELECT * FROM Win32_Missing", kWmiInvalidClass},
                                                               {"SELECT FROM", kWmiInvalidQuery}};
    for (const auto& [wql, code] : faults) {
        EXPECT_FALSE(connection.ExecQuery(wql, none, CDeadline(5s))) << wql;
        EXPECT_EQ(connection.GetLastError(), code) << wql;
    }
    // A fault leaves the logon as it was.
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_THAT(Names(Query(connection, "SELECT * FROM Win32_Process")), testing::SizeIs(3));
    EXPECT_EQ(WmiErrorText(kWmiAccessDenied), "Access is denied.");
}

TEST(WmiConnection, TakesAHostTextThatIsANamespacePath) {
    const CWmiHost host(kProcesses);
    CWmiConnection connection;
    // "." is this machine, as a host and in a path.
    for (const char* path :
         {R"(\\127.0.0.1)", R"(\\127.0.0.1\root\cimv2)", R"(\\127.0.0.1\ROOT\CIMV2)", R"(\\.\root\cimv2)", "."}) {
        ASSERT_TRUE(connection.Connect({path, CWmiHost::kAccount, CWmiHost::kPassword}, CDeadline(5s)))
            << path << " " << std::hex << connection.GetLastError();
        EXPECT_THAT(Names(Query(connection, "SELECT * FROM Win32_Process")), testing::SizeIs(3)) << path;
    }
    // Another namespace is asked for as it is named.
    ASSERT_TRUE(
        connection.Connect({R"(\\127.0.0.1\root\default)", CWmiHost::kAccount, CWmiHost::kPassword}, CDeadline(5s)));
    EXPECT_FALSE(connection.ExecQuery(
        "SELECT * FROM Win32_Process", [](const CWmiObject&) { return true; }, CDeadline(5s)));
    EXPECT_EQ(connection.GetLastError(), 0x8004100Eu);
    for (const char* path : {R"(\\)", R"(\\127.0.0.1\root\\cimv2)", R"(\\127.0.0.1\root\..\x)"}) {
        EXPECT_FALSE(connection.Connect({path, CWmiHost::kAccount, CWmiHost::kPassword}, CDeadline(5s))) << path;
        EXPECT_EQ(connection.GetLastError(), kWmiInvalidParameter) << path;
    }
}

TEST(WmiConnection, LogsOnWithTheKerberosTicketWhenTheAccountIsEmpty) {
    const CKdc kdc;
    CWmiHost host(kProcesses);
    host.AcceptKerberos(kdc.ServiceKeytab());
    const TWmiLogon ticket{"127.0.0.1", "", ""};
    CWmiConnection connection;
    // Without a ticket, a host that is down is unreachable, and one that answers refuses the logon.
    EXPECT_FALSE(connection.Connect({"127.0.0.2", "", ""}, CDeadline(5s)));
    EXPECT_EQ(connection.GetLastError(), kWmiUnreachable);
    EXPECT_FALSE(connection.Connect(ticket, CDeadline(5s)));
    EXPECT_EQ(connection.GetLastError(), kWmiAccessDenied);
    EXPECT_THAT(host.Capture(), testing::HasSubstr("POST /wsman"));

    kdc.LogOn();
    ASSERT_TRUE(connection.Connect(ticket, CDeadline(5s))) << std::hex << connection.GetLastError();
    EXPECT_THAT(Names(Query(connection, "SELECT * FROM Win32_Process")),
                testing::ElementsAre("alpha", "it's a <b>&c\\d", "gamma"));
    EXPECT_EQ(host.Logons(), "kerberos\n");
    EXPECT_THAT(kdc.Output(), testing::HasSubstr("for HTTP/127.0.0.1@QUORVANE.TEST"));
    for (const char* secret : {"Win32_Process", "alpha", "Envelope"})
        EXPECT_EQ(host.Capture().find(secret), std::string::npos) << secret;
}

TEST(WmiConnection, EndsWithinTheTimeOutWhateverTheHostAnswers) {
    const CWmiHost host(kProcesses);
    const std::vector<std::pair<std::string, uint32_t>> answers{
        {"silent", kWmiTimedOut}, {"broken", kWmiInvalidReply}, {"huge", kWmiInvalidReply}};
    for (const auto& [answer, code] : answers) {
        CWmiConnection connection;
        ASSERT_TRUE(connection.Connect(kLogon, CDeadline(5s)));
        host.SetData(R"({"answer": ")" + answer + R"("})");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(connection.ExecQuery(
            "SELECT * FROM Win32_Process", [](const CWmiObject&) { return true; }, CDeadline(1500ms)))
            << answer;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << answer;
        EXPECT_EQ(connection.GetLastError(), code) << answer;
        EXPECT_FALSE(connection.IsConnected()) << answer;
        host.SetData(kProcesses);
    }
}

TEST(WmiHostStandIn, AnswersAClientOfAnotherHand) {
    const CWmiHost host(kProcesses);
    const std::string settings = host.WriteFile("openssl.cnf", R"(openssl_conf = init
[init]
providers = providers
[providers]
default = enabled
legacy = enabled
[enabled]
activate = 1
)");
    const std::string client = host.WriteFile("client.py", R"(
import sys, winrm
protocol = winrm.protocol.Protocol(endpoint="http://127.0.0.1:5985/wsman", transport="ntlm",
                                   username=sys.argv[1], password=sys.argv[2], message_encryption="always")
print(protocol.transport.send_message(
    '<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope" '
    'xmlns:a="http://schemas.xmlsoap.org/ws/2004/08/addressing" '
    'xmlns:n="http://schemas.xmlsoap.org/ws/2004/09/enumeration" '
    'xmlns:w="http://schemas.dmtf.org/wbem/wsman/1/wsman.xsd"><s:Header>'
    '<w:ResourceURI>http://schemas.microsoft.com/wbem/wsman/1/wmi/root/cimv2/*</w:ResourceURI>'
    '<a:Action>http://schemas.xmlsoap.org/ws/2004/09/enumeration/Enumerate</a:Action></s:Header><s:Body>'
    '<n:Enumerate><w:Filter Dialect="http://schemas.microsoft.com/wbem/wsman/1/WQL">'
    'SELECT * FROM Win32_Process WHERE Name = \'gamma\'</w:Filter></n:Enumerate></s:Body></s:Envelope>').decode())
)");
    setenv("OPENSSL_CONF", settings.c_str(), 1);
    const std::string answer = RunTool("/usr/bin/python3", {client, CWmiHost::kAccount, CWmiHost::kPassword});
    EXPECT_THAT(answer, testing::HasSubstr("<p:Name>gamma</p:Name><p:WorkingSetSize>20</p:WorkingSetSize>"));
    EXPECT_THAT(answer, testing::HasSubstr("EndOfSequence"));
    EXPECT_THROW(RunTool("/usr/bin/python3", {client, CWmiHost::kAccount, "wrong"}), std::runtime_error);
    unsetenv("OPENSSL_CONF");
    EXPECT_EQ(host.Capture().find("gamma"), std::string::npos);
}

} // namespace
