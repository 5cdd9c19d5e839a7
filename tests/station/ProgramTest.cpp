// The station as users start it: a program of its own, once for each account, that ends in order on a signal,
// tells of the faults that it meets, keeps the files it cannot read and starts again once they are mended.

#include "alerting/AlertLogDb.h"
#include "base/Text.h"
#include "base/XmlParser.h"
#include "core/engine/Monitoring.h"
#include "core/settings/Database.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/NamedLock.h"
#include "platform/Process.h"
#include "platform/Secret.h"
#include "support/Desktop.h"
#include "support/Nginx.h"
#include "support/Notices.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Waiting.h"

#include <QDir>
#include <QScopeGuard>

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

TCommand Station() {
    return {.program = ProgramFolder() / "Velmar", .environment = {{"QT_QPA_PLATFORM", "offscreen"}}};
}

bool StationRuns() {
    return CMachineLock::IsHeld(StationLockOfAccount());
}

/// Services of the real plug-ins, stored as the wizards would store them; the station then starts monitoring by
/// itself.
class CPreparedHome {
public:
    explicit CPreparedHome(const fs::path& pluginFolder = ProgramFolder())
        : m_plugins(pluginFolder), m_doc(m_env, m_plugins) {
        m_doc.Load();
        m_env.SetEtcFlags(kMonitorAtLaunch, kMonitorAtLaunch);
    }

    /// With a login when `password` is given, sealed as the property page would store it.
    int AddHttp(const std::string& address, const std::string& url, const std::string& password = {}) {
        CDeviceNode* device = m_doc.AddDevice({.groupName = "Web", .address = address});
        CServiceNode* service = device ? m_doc.CreateService(*device, "HTTP") : nullptr;
        if (!service)
            throw std::runtime_error("no service could be added");
        const std::unique_ptr<CXmlNode> settings = ParseXml(service->ConfigText());
        settings->EnsurePath("isp/requests/request").SetAttribute("url", url);
        if (!password.empty()) {
            CXmlNode& server = settings->EnsurePath("isp/server");
            server.SetAttribute("user", "watcher");
            server.SetAttribute("pass", CSecret::FromPlain(password).Stored());
        }
        if (!service->SaveConfig(settings->ToString()))
            throw std::runtime_error("the service could not be stored");
        return service->Id();
    }

    /// A service of the probe `type` with the settings `isp` below the server's address.
    int AddDatabase(const std::string& type, const std::string& isp) {
        CDeviceNode* device = m_doc.AddDevice({.groupName = "Databases", .address = "127.0.0.1"});
        CServiceNode* service = device ? m_doc.CreateService(*device, type) : nullptr;
        if (!service || !service->SaveConfig("<isp><server host=127.0.0.1></server>" + isp + "</isp>"))
            throw std::runtime_error("no service could be added");
        return service->Id();
    }

    /// A service of the server "bench" whose settings are stored as they are, with `attributes` on their server
    /// element: no object of the plug-in reads them here.
    int AddStored(const std::string& type, const std::string& attributes) {
        CDeviceNode* device = m_doc.AddDevice({.groupName = "Lab", .name = "bench", .address = "127.0.0.3"});
        const std::string settings =
            ReplaceAll(DefaultServiceConfig(*m_env.Options(), "127.0.0.3"), R"(<server host="127.0.0.3">)",
                       R"(<server host="127.0.0.3" )" + attributes + ">");
        int id = 0;
        if (!device || !m_env.Database().TryStore([&] {
                id = m_env.Database().InsertRow({device->Id(), type, settings});
            }))
            throw std::runtime_error("no service could be added");
        return id;
    }

    /// As many HTTP services of one server as asked, in one transaction; returns their ids.
    std::vector<int> AddHttpServices(size_t count, const std::string& url) {
        CServiceNode* first = m_doc.FindService(AddHttp("127.0.0.1", url));
        std::vector<int> ids = {first->Id()};
        const std::vector<TNewService> more(count - 1, {&first->Device(), "HTTP", first->ConfigText()});
        for (const CServiceNode* service : m_doc.AddServices(more))
            ids.push_back(service->Id());
        if (ids.size() != count)
            throw std::runtime_error("the services could not be added");
        return ids;
    }

    /// The service alerts at its first failure by running a program, which leaves a row in log.bin.
    void NotifyAtOnce(int serviceId) {
        CServiceNode* service = m_doc.FindService(serviceId);
        CNotificationNode* group = m_doc.AddNotificationGroup(
            {"Operators", R"(<notifications><method name="exe" id="4" do="1" filepath="/bin/true"></method>)"
                          "</notifications>"});
        if (!service || !group)
            throw std::runtime_error("no notification could be added");
        const std::unique_ptr<CXmlNode> settings = ParseXml(service->ConfigText());
        CXmlNode& condition = settings->EnsurePath("alert/condition");
        condition.SetAttribute("failsequence", "1");
        condition.SetAttribute("interval", "-1");
        if (!service->SaveConfig(settings->ToString()))
            throw std::runtime_error("the service could not be stored");
        m_doc.UpdateService(*service);
        m_doc.EditServices(std::array{service},
                           [&](CExtService& object) { object.SetNotification(group->Id(), group->Name()); });
    }

    /// A cycle's results are written when its poll timeout has passed.
    void SetPollTimeout(int seconds) {
        TMonitorOptions options = *m_env.Options();
        options.monitor_timeout = seconds;
        if (!m_env.SetMonitorDefaults(options))
            throw std::runtime_error("the options could not be stored");
    }

    std::filesystem::path LogFolder() const { return m_env.Options()->logging_savefolder; }
    std::filesystem::path DataFolder() const { return m_env.DataFolder(); }

private:
    CAppEnv m_env{DocumentsFolder()};
    CProbePluginRegistry m_plugins;
    CStationDoc m_doc;
};

struct TLogged {
    int status = 0;
    std::string message;
};

std::vector<TLogged> LoggedPolls(const std::filesystem::path& folder, int serviceId) {
    CPollingLog log;
    log.Open(DayFilesOf(folder, QDate::currentDate()), CPollingLog::Mode::ReadOnly);
    std::vector<TLogged> polls;
    TPollingLog record;
    TLogPosition position;
    for (bool more = log.GetFirst(serviceId, record, position); more; more = log.GetNext(record, position))
        polls.push_back({record.status, record.retMsg ? record.retMsg : ""});
    return polls;
}

std::vector<int> LoggedStatuses(const std::filesystem::path& folder, int serviceId) {
    std::vector<int> statuses;
    for (const TLogged& poll : LoggedPolls(folder, serviceId))
        statuses.push_back(poll.status);
    return statuses;
}

/// The number of today's records of each service; none without a log. A log that the station is writing meanwhile
/// may read short, so only a finished one is checked for errors.
std::vector<size_t> LoggedCounts(const std::filesystem::path& folder, std::span<const int> serviceIds,
                                 bool beingWritten = false) {
    CPollingLog log;
    std::vector<size_t> counts(serviceIds.size(), 0);
    if (!log.Open(DayFilesOf(folder, QDate::currentDate()), CPollingLog::Mode::ReadOnly))
        return counts;
    TPollingLog record;
    TLogPosition position;
    position.withMessages = false;
    for (size_t index = 0; index < serviceIds.size(); ++index) {
        for (bool more = log.GetFirst(serviceIds[index], record, position); more; more = log.GetNext(record, position))
            ++counts[index];
        if (!beingWritten) {
            EXPECT_EQ(log.GetLastError(), 0) << serviceIds[index];
        }
    }
    return counts;
}

/// Opened for writing, as the station opens it, so that a transaction that a kill cut short is rolled back first.
std::string IntegrityOf(const fs::path& file) {
    CDatabase database(file);
    std::string verdict;
    database.Query("PRAGMA integrity_check", {}, [&](const CSqlRow& row) { verdict += row.Text(0); });
    return verdict;
}

/// Starts the station, lets it poll until done says so, and ends it by a signal. Returns what it wrote to standard
/// error.
std::string RunStationUntil(const std::function<bool(const CProcess&)>& done) {
    CProcess station = StartStation(Station());
    EXPECT_TRUE(WaitUntil(StationRuns)) << station.ErrorOutput();
    EXPECT_TRUE(WaitUntil([&] { return done(station); }, 20s)) << station.ErrorOutput();
    station.Signal(SIGTERM);
    EXPECT_EQ(station.Wait(CDeadline(10s)), 0) << station.ErrorOutput();
    return station.ErrorOutput();
}

/// Runs the station for a cycle, or until it has told what is awaited.
std::string RunStationBriefly(std::string_view awaited = {}) {
    if (awaited.empty()) {
        const auto started = std::chrono::steady_clock::now();
        return RunStationUntil([&](const CProcess&) { return std::chrono::steady_clock::now() - started > 1500ms; });
    }
    return RunStationUntil(
        [&](const CProcess& station) { return station.ErrorOutput().find(awaited) != std::string::npos; });
}

/// Makes a folder and what lies below it read-only, as a mount would, until it ends.
class CReadOnlyFolder {
public:
    explicit CReadOnlyFolder(fs::path folder) : m_folder(std::move(folder)) {
        if (mount(m_folder.c_str(), m_folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
            mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            ThrowErrno("mount", m_folder);
    }
    ~CReadOnlyFolder() { umount2(m_folder.c_str(), MNT_DETACH); }

private:
    fs::path m_folder;
};

/// The socket that a compositor left behind when it ended.
fs::path StaleSocket(const CTemporaryFolder& folder) {
    const fs::path path = folder / "wayland-9";
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(socket);
    return path;
}

TEST(ProgramsWithWindows, SayWhatToDoInOneLineWithoutADisplay) {
    const CTemporaryFolder runtime;
    const std::string gone = StaleSocket(runtime).string();
    struct TProgram {
        const char* file;
        const char* name; // as its windows name it
        bool monitorsWithoutWindows;
    };
    const TProgram programs[] = {
        {"Velmar", "Quorvane", true},
        {"Ping", "Ping", false},
        {"Snmp", "Snmp", false},
        {"Renewo", "Quorvane Network Monitor Renewo", false},
    };
    struct TCase {
        const char* platform;
        std::string display;
        std::string wayland;
        const char* language;
        const char* says;
    };
    const TCase cases[] = {
        {"", "", "", "C", "has no display"},
        {"xcb", "", "", "C", "has no display"},
        {"", "", "", "ko_KR.UTF-8", "디스플레이가 없습니다"},
        {"", ":199", "", "C", "cannot reach the display"}, // nothing listens there
        {"xcb", ":199", "", "ko_KR.UTF-8", "디스플레이에 연결할 수 없습니다"},
        {"wayland", "", gone, "C", "cannot reach the display"},
        {"", "", "wayland-9", "C", "cannot reach the display"}, // a name in the runtime folder
    };
    for (const auto& [file, name, monitorsWithoutWindows] : programs)
        for (const auto& [platform, display, wayland, language, says] : cases) {
            const TCommand command{.program = ProgramFolder() / file,
                                   .environment = {{"QT_QPA_PLATFORM", platform},
                                                   {"DISPLAY", display},
                                                   {"WAYLAND_DISPLAY", wayland},
                                                   {"LANG", language},
                                                   {"LC_ALL", language},
                                                   {"XDG_RUNTIME_DIR", runtime.Path().string()}}};
            const TProcessResult result = RunProcess(command, CDeadline(30s));
            const std::string what = fmt::format("{} {} {} {} {}", file, platform, display, wayland, language);
            EXPECT_EQ(result.exitCode, EXIT_FAILURE) << what;
            EXPECT_THAT(result.errorOutput, AllOf(StartsWith(name), HasSubstr(says))) << what;
            EXPECT_EQ(result.errorOutput.find("QT_QPA_PLATFORM=offscreen") != std::string::npos, monitorsWithoutWindows)
                << what;
            EXPECT_EQ(std::ranges::count(result.errorOutput, '\n'), 1) << result.errorOutput;
            EXPECT_FALSE(StationRuns());
        }
}

TEST(Station, RunsOnceForEachAccountAndAgainAfterACrash) {
    CProcess first = StartStation(Station());
    ASSERT_TRUE(WaitUntil(StationRuns));
    const TProcessResult second = RunProcess(Station(), CDeadline(30s));
    EXPECT_EQ(second.exitCode, EXIT_FAILURE);
    EXPECT_THAT(second.errorOutput, HasSubstr("The same account already has running Quorvane."));
    EXPECT_FALSE(first.ExitCode()) << "the first station goes on";

    first.Signal(SIGKILL);
    first.Wait(CDeadline(10s));
    CProcess again = StartStation(Station());
    ASSERT_TRUE(WaitUntil(StationRuns)) << again.ErrorOutput();
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Wait(CDeadline(10s)), 0);
}

TEST(Station, RunsOnceForEachAccountWhateverItsRuntimeFolder) {
    CProcess first = StartStation(Station());
    ASSERT_TRUE(WaitUntil(StationRuns)) << first.ErrorOutput();
    const CTemporaryFolder otherRuntime;
    const auto startedWith = [](std::vector<std::string> words) {
        TCommand command = Station();
        words.push_back(command.program.string());
        command.arguments = std::move(words);
        command.program = "env";
        return RunProcess(command, CDeadline(30s));
    };
    const std::pair<const char*, std::vector<std::string>> starts[] = {
        {"another runtime folder", {"XDG_RUNTIME_DIR=" + otherRuntime.Path().string()}},
        {"no runtime folder", {"-u", "XDG_RUNTIME_DIR"}},
    };
    for (const auto& [how, words] : starts) {
        const TProcessResult second = startedWith(words);
        EXPECT_EQ(second.exitCode, EXIT_FAILURE) << how;
        EXPECT_THAT(second.errorOutput, HasSubstr("The same account already has running Quorvane.")) << how;
    }
    EXPECT_FALSE(first.ExitCode()) << "the first station goes on";
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(CDeadline(10s)), 0);
}

TEST(Station, RunsOnceForEachDataFolderWhateverItsNetwork) {
    // A station elsewhere sees neither name that the first one holds.
    const fs::path dataFolder = CAppEnv::DataFolderOf(DocumentsFolder());
    fs::create_directories(dataFolder);
    CProcess first = StartStation(Station());
    ASSERT_TRUE(WaitUntil([&] { return StationRuns() && fs::exists(dataFolder / "monitor.bin"); }))
        << first.ErrorOutput();
    TCommand command = Station();
    command.arguments = {"--net", command.program.string()};
    command.program = "unshare";
    const TProcessResult second = RunProcess(command, CDeadline(30s));
    EXPECT_EQ(second.exitCode, EXIT_FAILURE);
    EXPECT_THAT(second.errorOutput, HasSubstr("The same account already has running Quorvane."));
    EXPECT_FALSE(first.ExitCode()) << "the first station goes on";
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(CDeadline(10s)), 0);
}

TEST(Station, RunsOnceForEachAccountWhateverItsHomeAndNetwork) {
    CProcess first = StartStation(Station());
    ASSERT_TRUE(WaitUntil(StationRuns)) << first.ErrorOutput();
    const CTemporaryFolder otherHome;
    TCommand command = Station();
    command.arguments = {"--net", "env", "HOME=" + otherHome.Path().string(), command.program.string()};
    command.program = "unshare";
    const TProcessResult second = RunProcess(command, CDeadline(30s));
    EXPECT_EQ(second.exitCode, EXIT_FAILURE);
    EXPECT_THAT(second.errorOutput, HasSubstr("The same account already has running Quorvane."));
    EXPECT_FALSE(fs::exists(CAppEnv::DataFolderOf(otherHome / "Documents"))) << "nothing was made";
    EXPECT_FALSE(first.ExitCode()) << "the first station goes on";
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(CDeadline(10s)), 0);
}

TEST(Station, IsNotKeptFromStartingByWhatLiesAtTheNameOfItsAccountLock) {
    // As another user could leave it in the shared temporary folder.
    const fs::path file =
        fs::path(QDir::tempPath().toStdString()) / fmt::format("{}-{}.lock", kStationLockName, getuid());
    fs::remove(file);
    fs::create_symlink("/dev/null", file);
    // The stations of the other tests hold the lock again.
    const auto removed = qScopeGuard([&] { fs::remove(file); });
    CProcess station = StartStation(Station());
    ASSERT_TRUE(WaitUntil(StationRuns)) << station.ErrorOutput();
    station.Signal(SIGTERM);
    EXPECT_EQ(station.Wait(CDeadline(10s)), 0);
}

TEST(Station, LeavesADataFolderThatAnotherStationUses) {
    // As a station of another account, or in another network, holds it.
    const auto other = CMachineLock::TryAcquire(StationLockOfFolder(CAppEnv::DataFolderOf(DocumentsFolder())));
    ASSERT_TRUE(other);
    const TProcessResult refused = RunProcess(Station(), CDeadline(30s));
    EXPECT_EQ(refused.exitCode, EXIT_FAILURE);
    EXPECT_THAT(refused.errorOutput, HasSubstr("The same account already has running Quorvane."));
    EXPECT_FALSE(fs::exists(CAppEnv::DataFolderOf(DocumentsFolder()) / "monitor.bin")) << "nothing was touched";
}

TEST(Station, EndsSoonOnASignalDuringAPollAndKeepsTheResultsItHad) {
    const CNginx nginx;
    const CScriptedPeer silent(CScriptedPeer::Silent());
    std::filesystem::path logFolder;
    int healthy = 0;
    {
        CPreparedHome home;
        healthy = home.AddHttp("127.0.0.1", nginx.Url());
        home.AddHttp("127.0.0.2", fmt::format("http://127.0.0.2:{}/", silent.Port()));
        logFolder = home.LogFolder();
    }
    CProcess station = StartStation(Station());
    ASSERT_TRUE(WaitUntil([&] { return silent.ConnectionCount() > 0; })) << station.ErrorOutput();
    // The healthy poll began beside the silent one, and its answer takes nginx a few milliseconds.
    std::this_thread::sleep_for(500ms);

    const auto signalled = std::chrono::steady_clock::now();
    station.Signal(SIGTERM);
    EXPECT_EQ(station.Wait(CDeadline(10s)), 0) << station.ErrorOutput();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 3s);
    EXPECT_THAT(LoggedStatuses(logFolder, healthy), ElementsAre(EXT_STATUS_OK));
}

TEST(Station, EndsSoonOnASignalWhileEveryDatabaseServerIsSilent) {
    const CScriptedPeer silentMySql(CScriptedPeer::Silent(), 3306);
    const CScriptedPeer silentSqlServer(CScriptedPeer::Silent(), 1433);
    {
        CPreparedHome home;
        const std::string odbc = R"(<conn str="DRIVER={MariaDB Unicode};SERVER=127.0.0.1;PORT=3306;UID=ops"></conn>)";
        for (const char* type : {"ORACLE", "Sybase", "Informix"})
            home.AddDatabase(type, odbc);
        home.AddDatabase("MySQL", "<mysql uid=ops></mysql>");
        home.AddDatabase("MSSQL", "<mssql catalog=shop uid=ops></mssql>");
        home.SetPollTimeout(120);
    }
    CProcess station = StartStation(Station());
    ASSERT_TRUE(WaitUntil([&] { return silentMySql.ConnectionCount() >= 4 && silentSqlServer.ConnectionCount() >= 1; }))
        << station.ErrorOutput();
    std::this_thread::sleep_for(500ms);

    const auto signalled = std::chrono::steady_clock::now();
    station.Signal(SIGTERM);
    EXPECT_EQ(station.Wait(CDeadline(20s)), 0) << station.ErrorOutput();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 3s);
}

TEST(Station, KilledAtAnyMomentLosesNoMoreThanTheRunningCycle) {
    const CNginx nginx;
    fs::path logFolder;
    fs::path dataFolder;
    int healthy = 0;
    int closed = 0;
    {
        CPreparedHome home;
        healthy = home.AddHttp("127.0.0.1", nginx.Url());
        closed = home.AddHttp("127.0.0.2", "http://127.0.0.2:1/");
        // Its alerts write log.bin while the station may be killed.
        home.NotifyAtOnce(closed);
        home.SetPollTimeout(1);
        logFolder = home.LogFolder();
        dataFolder = home.DataFolder();
    }
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 random(seed);
    // A cycle ends about a second after the start; some moments fall in it, some after it.
    std::uniform_int_distribution<int> moment(0, 3000);

    size_t logged = 0;
    for (int kill = 0; kill < 20; ++kill) {
        CProcess station = StartStation(Station());
        const int milliseconds = moment(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        station.Signal(SIGKILL);
        station.Wait(CDeadline(10s));
        SCOPED_TRACE(fmt::format("killed after {} ms", milliseconds));

        size_t now = 0;
        if (fs::exists(DayFilesOf(logFolder, QDate::currentDate()).data)) {
            EXPECT_NO_THROW(now = LoggedStatuses(logFolder, healthy).size());
        }
        EXPECT_GE(now, logged) << "the results of an earlier cycle are gone";
        EXPECT_LE(now, logged + 1) << "a start polls once before its next cycle";
        logged = now;
        EXPECT_EQ(IntegrityOf(dataFolder / "monitor.bin"), "ok");
        EXPECT_EQ(IntegrityOf(dataFolder / "log.bin"), "ok");
    }

    RunStationBriefly();
    const std::vector<int> statuses = LoggedStatuses(logFolder, healthy);
    ASSERT_THAT(statuses, SizeIs(logged + 1));
    EXPECT_THAT(statuses, Each(EXT_STATUS_OK));
    EXPECT_THAT(LoggedStatuses(logFolder, closed), Not(Contains(EXT_STATUS_OK)));
    EXPECT_THAT(CAlertLogDb(dataFolder / "log.bin").LoadRecent(), Not(IsEmpty()));
}

TEST(Station, KilledAtAnyMomentWithAThousandServicesLosesNoMoreThanTheRunningCycle) {
    const CNginx nginx;
    std::vector<int> services;
    fs::path logFolder;
    {
        CPreparedHome home;
        services = home.AddHttpServices(1000, nginx.Url());
        home.SetPollTimeout(2);
        logFolder = home.LogFolder();
    }
    std::vector<size_t> logged(services.size(), 0);
    // How long a start takes to write a whole cycle here: a loaded machine or a sanitizer makes it several times
    // longer. The first kill falls just after that cycle was written.
    std::chrono::milliseconds wholeCycle{};
    {
        const auto started = std::chrono::steady_clock::now();
        CProcess station = StartStation(Station());
        const auto written = [&] {
            const std::vector<size_t> now = LoggedCounts(logFolder, services, true);
            return std::ranges::none_of(now, [](size_t count) { return count == 0; });
        };
        ASSERT_TRUE(WaitUntil(written, 120s)) << station.ErrorOutput();
        wholeCycle = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        station.Signal(SIGKILL);
        station.Wait(CDeadline(10s));
        logged = LoggedCounts(logFolder, services);
        ASSERT_THAT(logged, Each(1U));
    }
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(fmt::format("seed {}, a whole cycle after {} ms", seed, wholeCycle.count()));
    std::mt19937 random(seed);
    // The start, the cycle and the writing of its results, and a while after.
    std::uniform_int_distribution<int> moment(0, static_cast<int>(wholeCycle.count() * 3 / 2));

    // Fewer where a cycle is very slow, so that the case still ends well within its time.
    const int kills = std::clamp(static_cast<int>(100s / wholeCycle), 3, 10);
    int completed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        CProcess station = StartStation(Station());
        const int milliseconds = moment(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        station.Signal(SIGKILL);
        station.Wait(CDeadline(10s));

        const std::vector<size_t> now = LoggedCounts(logFolder, services);
        size_t lost = 0;
        size_t twice = 0;
        size_t gained = 0;
        for (size_t index = 0; index < services.size(); ++index) {
            lost += now[index] < logged[index] ? 1 : 0;
            twice += now[index] > logged[index] + 1 ? 1 : 0;
            gained += now[index] > logged[index] ? 1 : 0;
        }
        EXPECT_EQ(lost, 0U) << "services lost an earlier cycle, killed after " << milliseconds << " ms";
        EXPECT_EQ(twice, 0U) << "a start polls once before its next cycle";
        completed += gained == services.size() ? 1 : 0;
        logged = now;
    }
    testing::Test::RecordProperty("wholeCycleMilliseconds", static_cast<int>(wholeCycle.count()));
    testing::Test::RecordProperty("runsThatWroteAWholeCycle", completed);
}

TEST(Station, TellsOfAFullDiskAndLogsAgainWhenThereIsRoom) {
    const CNginx nginx;
    CSmallDisk disk(4096);
    fs::create_directory_symlink(disk.Path(), HomeFolder() / "Documents");
    fs::path logFolder;
    fs::path dataFolder;
    int healthy = 0;
    {
        CPreparedHome home;
        healthy = home.AddHttp("127.0.0.1", nginx.Url());
        logFolder = home.LogFolder();
        dataFolder = home.DataFolder();
    }
    const std::string configuration = ReadFile(dataFolder / "monitor.bin");

    disk.Fill();
    {
        const CNoticeRecorder notices;
        CAppEnv env(DocumentsFolder());
        TMonitorOptions options = *env.Options();
        options.monitor_timeout = 20;
        EXPECT_FALSE(env.SetMonitorDefaults(options)) << "a change that is not stored is not reported as stored";
        EXPECT_THAT(notices.Texts(), Contains(StartsWith("The change could not be stored.")));
    }
    EXPECT_EQ(IntegrityOf(dataFolder / "monitor.bin"), "ok");
    const std::string dayFile = DayFilesOf(logFolder, QDate::currentDate()).data.string();
    const std::string full = "The polling log cannot be written. Monitoring goes on, but its results may not be kept."
                             "\n\n" +
                             dayFile + ": There is not enough space on the disk.";
    EXPECT_THAT(RunStationBriefly(full), HasSubstr(full));
    EXPECT_EQ(ReadFile(dataFolder / "monitor.bin"), configuration);

    disk.Free();
    RunStationBriefly();
    EXPECT_THAT(LoggedStatuses(logFolder, healthy), ElementsAre(EXT_STATUS_OK));
}

TEST(Station, TellsOfAReadOnlyDataFolderAndWorksWhenItIsWritable) {
    const CNginx nginx;
    fs::path logFolder;
    fs::path dataFolder;
    int healthy = 0;
    {
        CPreparedHome home;
        healthy = home.AddHttp("127.0.0.1", nginx.Url());
        logFolder = home.LogFolder();
        dataFolder = home.DataFolder();
    }
    {
        const CReadOnlyFolder readOnly(dataFolder);
        const std::string dayFile = DayFilesOf(logFolder, QDate::currentDate()).data.string();
        const std::string readOnlyText = dayFile + ": The file system is read-only.";
        EXPECT_THAT(RunStationBriefly(readOnlyText), HasSubstr(readOnlyText));
    }
    RunStationBriefly();
    EXPECT_THAT(LoggedStatuses(logFolder, healthy), ElementsAre(EXT_STATUS_OK));
}

/// Which file of a prepared home is spoiled.
enum class Spoiled { Configuration, AlertLog, DayFile, DayMessages };

std::string NameOf(const testing::TestParamInfo<Spoiled>& spoiled) {
    constexpr const char* kNames[] = {"Configuration", "AlertLog", "DayFile", "DayMessages"};
    return kNames[static_cast<int>(spoiled.param)];
}

class StationWithASpoiledFile : public testing::TestWithParam<Spoiled> {};

TEST_P(StationWithASpoiledFile, NamesItLeavesItAndWorksOnceItIsRestored) {
    const CNginx nginx;
    fs::path logFolder;
    fs::path dataFolder;
    int healthy = 0;
    {
        CPreparedHome home;
        healthy = home.AddHttp("127.0.0.1", nginx.Url());
        home.NotifyAtOnce(home.AddHttp("127.0.0.2", "http://127.0.0.2:1/"));
        logFolder = home.LogFolder();
        dataFolder = home.DataFolder();
    }
    // While the station runs, the file may be missing or busy.
    const auto alertRows = [&] {
        std::error_code missing;
        if (!fs::exists(dataFolder / "log.bin", missing))
            return size_t{0};
        try {
            return CAlertLogDb(dataFolder / "log.bin").LoadRecent().size();
        } catch (const std::runtime_error&) {
            return size_t{0};
        }
    };
    // A slow machine may take longer than a cycle to deliver the first alert.
    RunStationUntil([&](const CProcess&) { return alertRows() > 0; });
    const size_t alerted = alertRows();
    ASSERT_GT(alerted, 0u);
    fs::path spoiled;
    switch (GetParam()) {
    case Spoiled::Configuration:
        spoiled = dataFolder / "monitor.bin";
        break;
    case Spoiled::AlertLog:
        spoiled = dataFolder / "log.bin";
        break;
    case Spoiled::DayFile:
        spoiled = DayFilesOf(logFolder, QDate::currentDate()).data;
        break;
    case Spoiled::DayMessages:
        spoiled = DayFilesOf(logFolder, QDate::currentDate()).messages;
        break;
    }
    const std::string sound = ReadFile(spoiled);
    const std::string garbage(9000, '\x5a');
    WriteFileAtomically(spoiled, garbage);

    const std::string told = RunStationBriefly();
    EXPECT_THAT(told, HasSubstr(spoiled.filename().string()));

    // A damaged day is set aside under a name of its own, and the day goes on in fresh files.
    const bool day = GetParam() == Spoiled::DayFile || GetParam() == Spoiled::DayMessages;
    const fs::path left = day ? logFolder / (spoiled.stem().string().insert(8, "-damaged-1") + ".log") : spoiled;
    EXPECT_THAT(told, HasSubstr(left.string()));
    EXPECT_EQ(ReadFile(left), garbage) << "the file is not overwritten";

    if (!day)
        WriteFileAtomically(spoiled, sound);
    const size_t before = LoggedStatuses(logFolder, healthy).size();
    EXPECT_THAT(RunStationBriefly(), Not(HasSubstr(spoiled.filename().string())));
    const std::vector<int> statuses = LoggedStatuses(logFolder, healthy);
    ASSERT_THAT(statuses, SizeIs(before + 1));
    EXPECT_EQ(statuses.back(), EXT_STATUS_OK);
    EXPECT_GT(alertRows(), alerted);
}

INSTANTIATE_TEST_SUITE_P(Files, StationWithASpoiledFile,
                         testing::Values(Spoiled::Configuration, Spoiled::AlertLog, Spoiled::DayFile,
                                         Spoiled::DayMessages),
                         NameOf);

/// Overwrites the page of the table that holds the id counters, which the start does not read.
void SpoilIdCounters(const fs::path& file) {
    int page = 0;
    int pageSize = 0;
    {
        CDatabase database(file);
        page = database.QueryId("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_sequence'");
        pageSize = database.QueryId("PRAGMA page_size");
    }
    ASSERT_GT(page, 1);
    CFile(file, O_WRONLY).WriteAt(int64_t{page - 1} * pageSize, std::string(static_cast<size_t>(pageSize), '\x5a'));
}

TEST(Station, TellsOnceOfADamagedConfiguration) {
    const CNginx nginx;
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"a page that the start does not read", SpoilIdCounters},
        {"no database", [](const fs::path& file) { WriteFileAtomically(file, std::string(9000, '\x5a')); }},
    };
    for (const auto& [how, spoil] : damages) {
        SCOPED_TRACE(how);
        fs::path dataFolder;
        {
            CPreparedHome home;
            home.AddHttp("127.0.0.1", nginx.Url());
            dataFolder = home.DataFolder();
        }
        spoil(dataFolder / "monitor.bin");
        const std::string told = RunStationBriefly();
        const std::string text = "The configuration could not be read.\n\n" + (dataFolder / "monitor.bin").string();
        size_t count = 0;
        for (size_t at = told.find(text); at != std::string::npos; at = told.find(text, at + 1))
            ++count;
        EXPECT_EQ(count, 1u) << told;
        fs::remove_all(dataFolder);
    }
}

TEST(Station, StartsWithoutItsKeyFileAndKeepsThePasswordItCannotOpen) {
    const CNginx nginx;
    fs::path logFolder;
    fs::path dataFolder;
    int guarded = 0;
    {
        CPreparedHome home;
        guarded = home.AddHttp("127.0.0.1", nginx.Url(), "s3cret");
        logFolder = home.LogFolder();
        dataFolder = home.DataFolder();
    }
    const std::string configuration = ReadFile(dataFolder / "monitor.bin");
    ASSERT_THAT(configuration, HasSubstr(std::string(CSecret::kSealedPrefix)));
    fs::remove(CSecret::KeyFile());

    RunStationBriefly();
    const std::vector<TLogged> polls = LoggedPolls(logFolder, guarded);
    ASSERT_THAT(polls, SizeIs(1));
    EXPECT_NE(polls[0].status, EXT_STATUS_OK);
    EXPECT_THAT(polls[0].message, HasSubstr("key file"));
    EXPECT_EQ(ReadFile(dataFolder / "monitor.bin"), configuration) << "the sealed password is kept";
    EXPECT_FALSE(fs::exists(CSecret::KeyFile())) << "no new key stands in for the lost one";
}

/// Fills the program folder with the station, and the plug-in that faults where it is told to.
TCommand StationBesideFaultyPlugIn(const CTemporaryFolder& program) {
    fs::copy(ProgramFolder(), program.Path(), fs::copy_options::recursive);
    fs::copy_file(TEST_PROBES "/faulty/faultyprobe.so", program / "faultyprobe.so");
    TCommand command = Station();
    command.program = program / "Velmar";
    return command;
}

TEST(Station, StartsBesideABrokenPlugInAndNamesIt) {
    const std::pair<const char*, std::string> plugins[] = {
        {"not a library", "not a library"},
        {"faults in its EXT_InitService", ReadFile(TEST_PROBES "/bare/i_crashing_probe.so")},
        {"faults in its EXT_GetInfo", ReadFile(TEST_PROBES "/bare/j_faulting_probe.so")},
    };
    for (const auto& [how, content] : plugins) {
        SCOPED_TRACE(how);
        const CTemporaryFolder program;
        fs::copy(ProgramFolder(), program.Path(), fs::copy_options::recursive);
        WriteFileAtomically(program / "brokenprobe.so", content);

        TCommand command = Station();
        command.program = program / "Velmar";
        CProcess station = StartStation(command);
        ASSERT_TRUE(WaitUntil(StationRuns)) << station.ErrorOutput();
        EXPECT_TRUE(WaitUntil([&] {
            return station.ErrorOutput().find("Failed to load the following plugin dll.\n\nbrokenprobe.so\n") !=
                   std::string::npos;
        })) << station.ErrorOutput();
        station.Signal(SIGTERM);
        EXPECT_EQ(station.Wait(CDeadline(10s)), 0) << station.ErrorOutput();
    }
}

TEST(Station, NamesAPlugInThatEndedItAndStartsWithoutMonitoringOnce) {
    const CNginx nginx;
    const CTemporaryFolder program;
    const TCommand command = StationBesideFaultyPlugIn(program);
    for (const char* where : {"poll", "stack", "settings"}) {
        SCOPED_TRACE(where);
        fs::path logFolder;
        int healthy = 0;
        {
            CPreparedHome home(program.Path());
            healthy = home.AddHttp("127.0.0.1", nginx.Url());
            logFolder = home.LogFolder();
        }
        RunStationBriefly();
        ASSERT_THAT(LoggedStatuses(logFolder, healthy), SizeIs(1));
        CPreparedHome(program.Path()).AddStored("FAULTY", fmt::format(R"(fault="{}")", where));

        CProcess ended = StartStation(command);
        EXPECT_NE(ended.Wait(CDeadline(20s)), 0) << ended.ErrorOutput();
        CProcess station = StartStation(command);
        const std::string told = "faultyprobe.so ended the station while polling bench / FAULTY.";
        EXPECT_TRUE(WaitUntil([&] { return station.ErrorOutput().find(told) != std::string::npos; }))
            << station.ErrorOutput();
        std::this_thread::sleep_for(1500ms);
        station.Signal(SIGTERM);
        EXPECT_EQ(station.Wait(CDeadline(10s)), 0) << station.ErrorOutput();
        EXPECT_THAT(LoggedStatuses(logFolder, healthy), SizeIs(1)) << "monitoring is off, and the result is kept";
        fs::remove_all(CAppEnv::DataFolderOf(DocumentsFolder()));
        fs::remove_all(logFolder);
    }
}

TEST(Station, NamesAPlugInThatEndedItFromAWindowAndStartsWithoutMonitoringOnce) {
    struct TCase {
        const char* window;
        const char* fault;
        std::string step;
        std::vector<std::string> arguments;
        const char* told;
    };
    const TCase cases[] = {
        {"the property sheet",
         "configure",
         "properties",
         {"FAULTY"},
         "faultyprobe.so ended the station while showing the settings of bench / FAULTY. That service is left out"},
        {"the new-server wizard",
         "",
         "scan",
         {"Lab", "127.0.0.66"},
         "faultyprobe.so ended the station while looking for FAULTY on 127.0.0.66. Monitoring is not started"},
    };
    const CNginx nginx;
    const CTemporaryFolder program;
    const TCommand command = StationBesideFaultyPlugIn(program);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.window);
        fs::path logFolder;
        int healthy = 0;
        {
            CPreparedHome home(program.Path());
            healthy = home.AddHttp("127.0.0.1", nginx.Url());
            home.AddStored("FAULTY", fmt::format(R"(fault="{}")", test.fault));
            logFolder = home.LogFolder();
        }
        {
            const CDesktop desktop;
            TCommand shown = command;
            shown.environment.erase("QT_QPA_PLATFORM");
            CProcess ended = StartStation(desktop.Show(shown));
            // Once it polls, the window has come up.
            ASSERT_TRUE(WaitUntil([&] { return !LoggedStatuses(logFolder, healthy).empty(); }, 30s))
                << ended.ErrorOutput();
            desktop.Do(test.step, test.arguments);
            EXPECT_NE(ended.Wait(CDeadline(30s)), 0) << ended.ErrorOutput();
        }
        const size_t logged = LoggedStatuses(logFolder, healthy).size();
        CProcess station = StartStation(command);
        EXPECT_TRUE(WaitUntil([&] { return station.ErrorOutput().find(test.told) != std::string::npos; }))
            << station.ErrorOutput();
        std::this_thread::sleep_for(1500ms);
        station.Signal(SIGTERM);
        EXPECT_EQ(station.Wait(CDeadline(10s)), 0) << station.ErrorOutput();
        EXPECT_THAT(LoggedStatuses(logFolder, healthy), SizeIs(logged)) << "monitoring is off";
        fs::remove_all(CAppEnv::DataFolderOf(DocumentsFolder()));
        fs::remove_all(logFolder);
    }
}

TEST(Station, ReachesItsWindowWhenAPlugInFaultsAsTheSettingsOfEachOfItsServicesAreLoaded) {
    const CTemporaryFolder program;
    const TCommand command = StationBesideFaultyPlugIn(program);
    {
        CPreparedHome home(program.Path());
        for (int service = 0; service < 3; ++service)
            home.AddStored("FAULTY", R"(fault="settings")");
    }
    // The first start ends at one service, the second at another; the third leaves the plug-in out.
    for (int start = 0; start < 2; ++start) {
        CProcess ended = StartStation(command);
        EXPECT_NE(ended.Wait(CDeadline(20s)), 0) << ended.ErrorOutput();
    }
    CProcess station = StartStation(command);
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(station.ExitCode()) << station.ErrorOutput();
    station.Signal(SIGTERM);
    EXPECT_EQ(station.Wait(CDeadline(10s)), 0) << station.ErrorOutput();
    EXPECT_THAT(station.ErrorOutput(), HasSubstr("faultyprobe.so ended the station again"));

    CProcess again = StartStation(command);
    EXPECT_NE(again.Wait(CDeadline(20s)), 0) << "a start after one that ended in order leaves nothing out";
    fs::remove(RuntimeFolder() / "plugin-calls.bin");
}

TEST(Station, BlamesNoPlugInAfterAKillDuringAPoll) {
    const CScriptedPeer silent(CScriptedPeer::Silent());
    {
        CPreparedHome home;
        home.AddHttp("127.0.0.2", fmt::format("http://127.0.0.2:{}/", silent.Port()));
    }
    CProcess killed = StartStation(Station());
    ASSERT_TRUE(WaitUntil([&] { return silent.ConnectionCount() > 0; })) << killed.ErrorOutput();
    killed.Signal(SIGKILL);
    killed.Wait(CDeadline(10s));
    CProcess station = StartStation(Station());
    EXPECT_TRUE(WaitUntil([&] { return silent.ConnectionCount() > 1; })) << "monitoring starts by itself";
    station.Signal(SIGTERM);
    EXPECT_EQ(station.Wait(CDeadline(10s)), 0);
    EXPECT_THAT(station.ErrorOutput(), Not(HasSubstr("ended the station")));
}

} // namespace
