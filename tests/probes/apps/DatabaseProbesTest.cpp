#include "base/Text.h"
#include "base/XmlParser.h"
#include "core/fixture/TestCore.h"
#include "platform/Address.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Secret.h"
#include "probes/apps/TdsStandIn.h"
#include "probes/apps/database/ConnectionString.h"
#include "probes/apps/database/OdbcError.h"
#include "probes/apps/database/QueryRules.h"
#include "probes/support/LoadedProbe.h"
#include "support/Daemons.h"
#include "support/Windows.h"

#include <sys/socket.h>

#include <future>
#include <thread>

namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using Case = std::pair<std::string, testing::Matcher<TPollOutcome>>;

const std::string kNoMatch = "No match occurs in the result string.";
const std::string kNotSelect = "It is not a SQL SELECT statement. Do not execute query.";

std::string Query(std::string_view text, std::string_view compare = {}) {
    return fmt::format(R"(<query check=true text="{}" compare="{}">)", text, ReplaceAll(compare, "\"", "&dq;"));
}

/// Neither the stored settings nor the summary give the password away.
void ExpectSealed(const CLoadedProbe& probe, const std::string& password) {
    EXPECT_THAT(probe->GetConfig(), Not(HasSubstr(password)));
    for (const TInfoRow& row : probe->GetServiceInfo())
        EXPECT_THAT(row.value, Not(HasSubstr(password))) << row.label;
}

TEST(QueryRules, RunOnlyStatementsThatRead) {
    const std::pair<const char*, bool> cases[] = {
        {"select count(*) from t", true},
        {"(SELECT 1)", true},
        {"-- note\nselect 1", true},
        {"select ';delete from t'", true},
        {"update t set a=(select 2)", false},
        {"/* x */ UPDATE t SET a=(SELECT 1)", false},
        {"insert into t select 1", false},
        {"select 1; delete from t", false},
        {"show tables", false},
    };
    for (const auto& [query, reads] : cases)
        EXPECT_EQ(IsReadingStatement(query), reads) << query;
}

TEST(ConnectionStrings, TranslateTheOlderForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"DSN=shop;UID=ops;PWD=x;", "DSN=shop;UID=ops;PWD=x;"},
        {"driver={FreeTDS};Server=a;Password=b", "driver={FreeTDS};Server=a;Password=b"},
        {"Provider=MSDAORA;Data Source=orcl;User ID=scott;Password=tiger;", "DSN=orcl;UID=scott;PWD=tiger;"},
        {"Provider=x;Persist Security Info=true;Password=\"a;b\";user id= u ;data source=d", "PWD={a;b};UID=u;DSN=d;"},
        {"Provider=x;Data Source=d;Password='it''s';Mode=Read", "DSN=d;PWD=it's;Mode=Read;"},
    };
    for (const auto& [stored, odbc] : cases)
        EXPECT_EQ(ToOdbcConnectionString(stored), odbc) << stored;
    for (const char* nameless :
         {"Provider=MSDAORA;Data Source=;User ID=;Password=;", "Provider=x;User ID=u", "DSN=;UID=u"})
        EXPECT_THROW(ToOdbcConnectionString(nameless), TOdbcError) << nameless;
    EXPECT_EQ(OdbcItem("PWD", "a;UID=sa"), "PWD={a;UID=sa};");
    EXPECT_THROW(OdbcItem("PWD", "a};UID=sa"), TOdbcError);
}

class MySqlProbe : public testing::Test {
protected:
    MySqlProbe() {
        m_mariaDb.Run("CREATE TABLE shop.t (a INT); INSERT INTO shop.t VALUES (1);"
                      "CREATE TABLE shop.big (b LONGBLOB) ENGINE=MyISAM;"
                      "INSERT INTO shop.big VALUES (REPEAT('x', 2 * 1024 * 1024));");
    }

    static CLoadedProbe Probe(std::string_view isp, std::string_view login = "uid=ops pwd=secret database=shop") {
        return CLoadedProbe("mysqlprobe", "", fmt::format("<mysql {}></mysql>{}", login, isp));
    }

    CMariaDb m_mariaDb;
};

TEST_F(MySqlProbe, ChecksTheServer) {
    const Case cases[] = {
        {"", IsResult(EXT_STATUS_OK, "0", "")},
        {Query("select 1,'a b'", R"(1, "A B")"), IsResult(EXT_STATUS_OK, "0", "")},
        {Query("select 1,'a b'", R"(1 "a c")"), IsResult(EXT_STATUS_FAILED, "ERR", kNoMatch)},
        {Query("select 1", "1 surplus"), IsResult(EXT_STATUS_OK, "0")},
        {Query("select null", "x"), IsResult(EXT_STATUS_FAILED, "ERR", kNoMatch)},
        {Query("select a from t where a > 5"), IsResult(EXT_STATUS_FAILED, "ERR", kNoMatch)},
        {Query("select * from missing"), IsResult(EXT_STATUS_FAILED, "1146", HasSubstr("missing"))},
        {Query("update t set a=(select 2)"), IsResult(EXT_STATUS_FAILED, "ERR", kNotSelect)},
        {"<dbspace check=true space=3>", IsResult(EXT_STATUS_OK, "0")},
        {"<dbspace check=true space=1>",
         IsResult(EXT_STATUS_CHANGED, "ERR", "The value of database space used was over the threshold value.")},
        {Query("select 2", "1") + "<dbspace check=true space=1>", IsResult(EXT_STATUS_FAILED, "ERR", kNoMatch)},
        {Query("select seq from seq_1_to_300000", "1") + "<dbspace check=true space=3>", IsResult(EXT_STATUS_OK, "0")},
    };
    for (const auto& [isp, result] : cases)
        EXPECT_THAT(Probe(isp).Poll(), result) << isp;
    EXPECT_EQ(m_mariaDb.Run("SELECT a FROM shop.t"), "1\n");

    EXPECT_THAT(Probe("", "uid=ops pwd=wrong database=shop").Poll(), IsResult(EXT_STATUS_FAILED, "1045"));
    EXPECT_THAT(Probe("", "uid=ops pwd=secret database=gone").Poll(), IsResult(EXT_STATUS_FAILED, "1049"));
    const TPollOutcome slow = Probe(Query("select sleep(0.2)", "0")).Poll({20s, 100ms});
    EXPECT_THAT(slow, IsResult(EXT_STATUS_RTT_EXCEEDED, "0", "RTT exceeded threshold value."));
    EXPECT_GE(slow.rtt, 200);

    EXPECT_TRUE(Probe("")->Detect(20s));

    m_mariaDb.Stop();
    EXPECT_THAT(Probe("").Poll(), IsResult(EXT_STATUS_FAILED, AnyOf("2002", "2003")));
    EXPECT_FALSE(Probe("")->Detect(20s));
}

TEST_F(MySqlProbe, KeepsThePasswordSealed) {
    const CLoadedProbe probe = Probe(Query("select '<b>'"));
    ExpectSealed(probe, "secret");
    EXPECT_TRUE(probe->SetConfig(probe->GetConfig()));
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "0"));
    EXPECT_THAT(probe->GetServiceInfo(), testing::Contains(TInfoRow{"Execute SQL statement", "ON<br>select '<b>'"}));
}

TEST(MySqlProbeAlone, EndsAtTheTimeOut) {
    const CScriptedPeer silent(CScriptedPeer::Silent(), 3306);
    const CStopwatch watch;
    EXPECT_THAT(CLoadedProbe("mysqlprobe", "", "<mysql uid=ops>").Poll({100ms, 60s}),
                IsResult(EXT_STATUS_FAILED, "1460"));
    EXPECT_GE(watch.Elapsed(), 1s);
    EXPECT_LT(watch.Elapsed(), 10s);
}

TEST(OracleProbe, PollsThroughAnOdbcDriver) {
    CMariaDb mariaDb;
    mariaDb.Run("CREATE TABLE shop.t (a INT); INSERT INTO shop.t VALUES (1);");
    const auto probe = [](std::string_view isp, std::string_view password = "secret") {
        const std::string connection = fmt::format(
            "DRIVER={{MariaDB Unicode}};SERVER=127.0.0.1;PORT=3306;DATABASE=shop;UID=ops;PWD={};", password);
        return CLoadedProbe("oracleprobe", "", fmt::format("<conn str=\"{}\"></conn>{}", connection, isp));
    };
    const Case cases[] = {
        {"", IsResult(EXT_STATUS_OK, "OK", "")},
        {Query("select 1,'a b'", R"(1, "A B")"), IsResult(EXT_STATUS_OK, "OK", "")},
        {Query("select 1,'a b'", "1 b"), IsResult(EXT_STATUS_FAILED, "ERR", kNoMatch)},
        {Query("select a from t where a > 5"), IsResult(EXT_STATUS_FAILED, "ERR", kNoMatch)},
        {Query("select null", "x"), IsResult(EXT_STATUS_FAILED, "EXCEPTION", "Field 1 of the first row is NULL.")},
        {Query("select 1", "1 2"), IsResult(EXT_STATUS_FAILED, "EXCEPTION", "The first row has no field 2.")},
        {Query("select * from missing"), IsResult(EXT_STATUS_FAILED, "EXCEPTION", HasSubstr("missing"))},
        {Query("update t set a=(select 2)"), IsResult(EXT_STATUS_FAILED, "ERR", kNotSelect)},
    };
    for (const auto& [isp, result] : cases)
        EXPECT_THAT(probe(isp).Poll(), result) << isp;
    EXPECT_EQ(mariaDb.Run("SELECT a FROM shop.t"), "1\n");
    EXPECT_THAT(probe("", "wrong").Poll(), IsResult(EXT_STATUS_ERROR, "EXCEPTION", HasSubstr("denied")));
    EXPECT_THAT(probe(Query("select sleep(0.2)", "0")).Poll({20s, 100ms}),
                IsResult(EXT_STATUS_RTT_EXCEEDED, "OK", "RTT exceeded threshold value."));
    ExpectSealed(probe(""), "secret");

    mariaDb.Stop();
    const CLoadedProbe down = probe("");
    EXPECT_THAT(down.Poll(), IsResult(EXT_STATUS_ERROR, "EXCEPTION", HasSubstr("connect")));
    EXPECT_EQ(down->GetResponseText(), down.Poll().message);
}

TEST(DatabaseProbes, EndWhenMonitoringStops) {
    CMariaDb mariaDb;
    const std::string query = Query("select sleep(100)", "0");
    const CLoadedProbe probes[] = {
        CLoadedProbe("mysqlprobe", "", "<mysql uid=ops pwd=secret database=shop></mysql>" + query),
        CLoadedProbe(
            "oracleprobe", "",
            "<conn str=\"DRIVER={MariaDB Unicode};SERVER=127.0.0.1;DATABASE=shop;UID=ops;PWD=secret\"></conn>" + query),
    };
    std::vector<std::future<TPollOutcome>> polls;
    for (const CLoadedProbe& probe : probes)
        polls.push_back(std::async(std::launch::async, [&] { return probe.Poll({200s, 300s}); }));
    EXPECT_TRUE(WaitUntil([&] {
        return mariaDb.Run("SELECT COUNT(*) FROM information_schema.processlist WHERE info LIKE 'select sleep%'") ==
               "2\n";
    }));
    const CStopwatch watch;
    MonitoringStop().Raise();
    for (auto& poll : polls)
        EXPECT_THAT(poll.get(), IsResult(EXT_STATUS_ERROR, "995"));
    MonitoringStop().Reset();
    EXPECT_LT(watch.Elapsed(), 20s);
}

TEST(ConnectionStringProbes, EndAtTheTimeOutAndAtAStopWhenTheServerIsSilent) {
    // The server takes the connection and never greets.
    const CScriptedPeer silent(CScriptedPeer::Silent(), 3306);
    const CLoadedProbe probe("oracleprobe", "",
                             "<conn str=\"DRIVER={MariaDB Unicode};SERVER=127.0.0.1;PORT=3306;UID=ops;PWD=x\"></conn>" +
                                 Query("select 1", "1"));
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const auto threadsBefore = threads();
    for (const std::chrono::milliseconds timeout : {2000ms, 3500ms}) {
        const CStopwatch watch;
        EXPECT_THAT(probe.Poll({timeout, 60s}), IsResult(EXT_STATUS_ERROR, "EXCEPTION", "The operation timed out."));
        EXPECT_GE(watch.Elapsed(), timeout - 50ms);
        EXPECT_LT(watch.Elapsed(), timeout + 1s);
        EXPECT_EQ(probe->GetResponseText(), "The operation timed out.");
    }
    // What the polls left to the driver ends by itself, at the driver's own time-outs.
    EXPECT_TRUE(WaitUntil([&] { return threads() <= threadsBefore; }, 20s));
    EXPECT_EQ(silent.ConnectionCount(), 2);

    // A stop ends a poll with a long time-out at once.
    auto poll = std::async(std::launch::async, [&] { return probe.Poll({200s, 300s}); });
    std::this_thread::sleep_for(300ms);
    const CStopwatch watch;
    MonitoringStop().Raise();
    EXPECT_THAT(poll.get(), IsResult(EXT_STATUS_ERROR, "995"));
    MonitoringStop().Reset();
    EXPECT_LT(watch.Elapsed(), 1s);
}

TEST(ConnectionStringProbes, LetMonitoringStopAtOnceWhileTheServerIsSilent) {
    const CScriptedPeer silent(CScriptedPeer::Silent(), 3306);
    CTestCore core(ProgramFolder());
    CServiceNode& service = core.AddService("127.0.0.1", "ORACLE");
    CExtService& probe = *service.GetUiInstance();
    ASSERT_TRUE(probe.SetConfig("<isp><server host=127.0.0.1></server>"
                                "<conn str=\"DRIVER={MariaDB Unicode};SERVER=127.0.0.1;UID=ops\"></conn></isp>"));
    ASSERT_TRUE(service.SaveFromInstance(probe));
    core.BeginCycle();
    ASSERT_TRUE(WaitUntil([&] { return silent.ConnectionCount() == 1; }));
    const CStopwatch watch;
    core.Stop();
    EXPECT_LT(watch.Elapsed(), 3s);
    EXPECT_EQ(service.LastResult().status, EXT_STATUS_NONE) << "a poll cut short by the stop is no failure";
}

TEST(ConnectionStringProbes, SayWhenTheDriverOrTheDataSourceIsMissing) {
    EXPECT_THAT(CLoadedProbe("sybaseprobe").Poll(),
                IsResult(EXT_STATUS_ERROR, "EXCEPTION", HasSubstr("No ODBC driver")));

    // A default data source of the user's does not stand in for the empty one of the default strings.
    CMariaDb mariaDb;
    const std::filesystem::path sources = HomeFolder() / ".odbc.ini";
    WriteFileAtomically(
        sources,
        "[Default]\nDriver=MariaDB Unicode\nSERVER=127.0.0.1\nPORT=3306\nDATABASE=shop\nUID=ops\nPWD=secret\n");
    // The driver manager looks for the user's file in the account's home, not in $HOME.
    setenv("ODBCINI", sources.c_str(), 1);
    ASSERT_THAT(CLoadedProbe("oracleprobe", "", "<conn str=\"DSN=Default\"></conn>").Poll(),
                IsResult(EXT_STATUS_OK, "OK"));
    for (const char* plugin : {"oracleprobe", "informixprobe"}) {
        const CLoadedProbe probe(plugin);
        EXPECT_THAT(probe.Poll(),
                    IsResult(EXT_STATUS_ERROR, "EXCEPTION", "The connection string names no data source."))
            << plugin;
        EXPECT_EQ(probe->GetResponseText(), "The connection string names no data source.") << plugin;
    }
    for (const char* connection : {"DSN=;UID=ops", "UID=ops;PWD=secret"})
        EXPECT_THAT(CLoadedProbe("oracleprobe", "", fmt::format("<conn str=\"{}\"></conn>", connection)).Poll(),
                    IsResult(EXT_STATUS_ERROR, "EXCEPTION", "The connection string names no data source."))
            << connection;
    unsetenv("ODBCINI");
}

TEST(ConnectionStringProbes, KeepTheirSettings) {
    const CLoadedProbe informix("informixprobe");
    EXPECT_EQ(CSecret::FromStored(informix.Stored("isp/conn", "str")).Reveal(),
              "Provider=Ifxoledbc.2;password=;User ID=;Data Source=;Persist Security Info=true");

    const CLoadedProbe oracle("oracleprobe", "port=1521", "<oracle tns=orcl uid=scott pwd=\"ti;ger\">");
    const std::string stored = oracle->GetConfig();
    EXPECT_THAT(stored, Not(HasSubstr("<oracle")));
    EXPECT_THAT(stored, Not(HasSubstr("ger")));
    EXPECT_EQ(CSecret::FromStored(oracle.Stored("isp/conn", "str")).Reveal(),
              "Provider=MSDAORA;Data Source=orcl;User ID=scott;Password=\"ti;ger\";");
    EXPECT_EQ(oracle.Stored("isp/server", "port"), "1521");
    EXPECT_THAT(oracle->GetServiceInfo(), testing::Contains(TInfoRow{"Connection string", "********"}));
}

class MsSqlProbe : public testing::Test {
protected:
    static CLoadedProbe Probe(std::string_view isp, std::string_view login = "catalog=shop uid=ops pwd=secret") {
        return CLoadedProbe("mssqlprobe", "", fmt::format("<mssql {}></mssql>{}", login, isp));
    }
};

TEST_F(MsSqlProbe, WatchesTheSpaceOfItsDatabase) {
    const std::string logFull = "The value of transaction-log space used was over the threshold value.";
    const std::string databaseFull = "The value of database space used was over the threshold value.";
    const std::tuple<TTdsReplies, std::string, testing::Matcher<TPollOutcome>> cases[] = {
        {{}, "", IsResult(EXT_STATUS_OK, "OK", "")},
        {{.logSpaceUsed = 79.9F}, "<logspace check=true space=80>", IsResult(EXT_STATUS_OK, "OK", "")},
        {{.logSpaceUsed = 80.0F}, "<logspace check=true space=80>", IsResult(EXT_STATUS_CHANGED, "ERR", logFull)},
        {{.databaseSize = "1024.50 MB"},
         "<dbspace check=true space=1024>",
         IsResult(EXT_STATUS_CHANGED, "ERR", databaseFull)},
        {{.databaseSize = "1024.50 MB"}, "<dbspace check=true space=1025>", IsResult(EXT_STATUS_OK, "OK")},
        {{.logSpaceUsed = 99},
         "<logspace check=true space=80><dbspace check=true space=1>",
         IsResult(EXT_STATUS_CHANGED, "ERR", logFull)},
    };
    for (const auto& [replies, isp, result] : cases) {
        const CScriptedPeer server(TdsStandIn(replies), 1433);
        EXPECT_THAT(Probe(isp).Poll(), result) << isp;
    }
    const CScriptedPeer server(TdsStandIn({}), 1433);
    EXPECT_THAT(Probe("<logspace check=true>", "catalog=other uid=ops").Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("other")));
    EXPECT_THAT(Probe("").Poll({20s, 0s}), IsResult(EXT_STATUS_RTT_EXCEEDED, "OK"));
    EXPECT_THAT(Probe("", "catalog=shop uid=intruder").Poll(),
                IsResult(EXT_STATUS_ERROR, "EXCEPTION", HasSubstr("Login failed for user 'intruder'.")));
    ExpectSealed(Probe(""), "secret");
    EXPECT_THAT(Probe("<logspace check=true>")->GetServiceInfo(),
                testing::Contains(TInfoRow{"Monitor transaction log space", "ON<br>80%"}));
    EXPECT_TRUE(Probe("")->Detect(20s));
}

TEST_F(MsSqlProbe, PassesEachSettingWhole) {
    const CScriptedPeer other(TdsStandIn({}), 2001);
    EXPECT_THAT(Probe("", "datasource=\"127.0.0.1, 2001\" catalog=shop uid=\"ops;UID=sa\"").Poll(),
                IsResult(EXT_STATUS_OK, "OK"));
    const std::string login("o\0p\0s\0;\0U\0I\0D\0=\0s\0a\0", 20);
    EXPECT_THAT(other.Received(), HasSubstr(login));
    EXPECT_THAT(Probe("", "catalog=shop uid=ops pwd=\"a};UID=sa\"").Poll(),
                IsResult(EXT_STATUS_ERROR, "EXCEPTION", HasSubstr("};")));
}

/// The browser service of a SQL Server host, which knows the instances OTHER and SHOP, and keeps silent about
/// any other.
class CBrowserStandIn {
public:
    explicit CBrowserStandIn(int shopPort) : m_socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address = TAddress::Parse("127.0.0.1")->WithPort(1434);
        EXPECT_EQ(bind(m_socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string instances = fmt::format("ServerName;DB;InstanceName;OTHER;IsClustered;No;tcp;1;;"
                                                  "ServerName;DB;InstanceName;SHOP;IsClustered;No;tcp;{};;",
                                                  shopPort);
        m_thread = std::jthread([this, instances](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                pollfd question{m_socket.Get(), POLLIN, 0};
                if (poll(&question, 1, 50) <= 0)
                    continue;
                char text[256] = {};
                sockaddr_in client{};
                socklen_t size = sizeof client;
                recvfrom(m_socket.Get(), text, sizeof text - 1, 0, reinterpret_cast<sockaddr*>(&client), &size);
                if (EqualsNoCase(text + 1, "shop")) {
                    const std::string answer = std::string{5, static_cast<char>(instances.size()), 0} + instances;
                    sendto(m_socket.Get(), answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&client), size);
                }
            }
        });
    }

private:
    CDescriptor m_socket;
    std::jthread m_thread;
};

TEST_F(MsSqlProbe, FindsANamedInstance) {
    const CBrowserStandIn browser(2001);
    const CScriptedPeer shop(TdsStandIn({}), 2001);
    EXPECT_THAT(Probe("", R"(datasource="127.0.0.1\Shop" catalog=shop uid=ops)").Poll(), IsResult(EXT_STATUS_OK, "OK"));
    const CStopwatch watch;
    EXPECT_THAT(Probe("", R"(datasource="127.0.0.1\gone" catalog=shop uid=ops)").Poll({2s, 60s}),
                IsResult(EXT_STATUS_ERROR, "EXCEPTION"));
    EXPECT_LT(watch.Elapsed(), 4s);
}

TEST_F(MsSqlProbe, EndsAtTheTimeOutWhenTheServerIsSilent) {
    const CScriptedPeer silent(CScriptedPeer::Silent(), 1433);
    const CStopwatch watch;
    EXPECT_THAT(Probe("").Poll({2s, 60s}), IsResult(EXT_STATUS_ERROR, "EXCEPTION"));
    EXPECT_LT(watch.Elapsed(), 4s);
}

TEST(DatabaseProbes, StoreNoPasswordInTheConfiguration) {
    CTestCore core(ProgramFolder());
    const std::string password = "s3cr3t-word";
    const std::pair<const char*, std::string> services[] = {
        {"MySQL", "<mysql uid=ops pwd=" + password + ">"},
        {"MSSQL", "<mssql uid=ops pwd=" + password + ">"},
        {"ORACLE", "<conn str=\"DSN=x;PWD=" + password + "\">"},
    };
    for (const auto& [type, isp] : services) {
        CServiceNode& service = core.AddService("127.0.0.1", type);
        CExtService& probe = *service.GetUiInstance();
        ASSERT_TRUE(probe.SetConfig("<isp><server host=127.0.0.1></server>" + isp + "</isp>")) << type;
        ASSERT_TRUE(service.SaveFromInstance(probe)) << type;
        for (const TInfoRow& row : probe.GetServiceInfo())
            EXPECT_THAT(row.value, Not(HasSubstr(password))) << type;
    }
    core.Restart();
    std::string files;
    for (const auto& entry : std::filesystem::directory_iterator(core.Env().DataFolder())) {
        if (entry.path().filename().string().starts_with("monitor.bin"))
            files += ReadFile(entry.path());
    }
    EXPECT_NE(files.find("uid="), std::string::npos) << "the settings are stored";
    EXPECT_EQ(files.find(password), std::string::npos);
    EXPECT_EQ(files.find("DSN=x"), std::string::npos) << "the connection string is sealed too";
    const std::string stored = core.Doc().FindService(1)->GetUiInstance()->GetConfig();
    EXPECT_EQ(CSecret::FromStored(ParseXml(stored)->FindPath("isp/mysql")->GetAttribute("pwd")).Reveal(), password);
}

TEST(DatabaseProbes, PagesRefuseWhatIsMissingAndSealWhatIsTyped) {
    const CLoadedProbe mssql("mssqlprobe");
    CUser user;
    EXPECT_TRUE(mssql.Configure(user, [](QDialog& sheet) {
        sheet.accept();
        Type(sheet, "catalog", "shop");
        sheet.accept();
        Type(sheet, "login", "ops");
        Type(sheet, "password", "pw;x");
        Click(sheet, "checkLogSpace");
    }));
    EXPECT_THAT(user.TakeMessages(),
                testing::ElementsAre("Please enter the valid Database name.", "Please enter the valid Login ID."));
    EXPECT_EQ(CSecret::FromStored(mssql.Stored("isp/mssql", "pwd")).Reveal(), "pw;x");
    EXPECT_EQ(mssql.Stored("isp/logspace", "check"), "true");

    const CLoadedProbe oracle("oracleprobe", "", "<conn str=\"DSN=a\">");
    EXPECT_TRUE(oracle.Configure(user, [](QDialog& sheet) {
        Type(sheet, "connection", "");
        sheet.accept();
        Type(sheet, "connection", "DSN=b");
    }));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Connection string is required."));
    EXPECT_EQ(CSecret::FromStored(oracle.Stored("isp/conn", "str")).Reveal(), "DSN=b");
}

TEST(DatabaseProbes, PagesFit) {
    for (const char* type : {"informix", "mssql", "mysql", "oracle", "sybase"})
        CLoadedProbe(type + std::string("probe")).ExpectPagesFit();
}

} // namespace
