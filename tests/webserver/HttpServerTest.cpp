#include "webserver/http/HttpServer.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/EventSocket.h"
#include "support/ManualClock.h"
#include "support/Notices.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"
#include "webserver/http/RequestBuffer.h"
#include "webserver/library/WebHost.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <utime.h>

#include <numeric>

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr int kPort = 8080;

CEventSocket Connect(int port = kPort, const std::string& from = {}) {
    CEventSocket socket(60s, 64 << 20);
    socket.Connect("127.0.0.1", port, from);
    return socket;
}

CEventSocket Ask(std::string_view url, std::string_view headers = {}, int port = kPort) {
    CEventSocket socket = Connect(port);
    socket.Send(fmt::format("GET {} HTTP/1.0\r\n{}\r\n", url, headers));
    return socket;
}

std::string Get(std::string_view url, std::string_view headers = {}, int port = kPort) {
    return Ask(url, headers, port).ReceiveToEnd();
}

std::string Exchange(std::string_view request) {
    CEventSocket socket = Connect();
    socket.Send(request);
    return socket.ReceiveToEnd();
}

auto HasStatus(int status) {
    return StartsWith(fmt::format("HTTP/1.0 {} ", status));
}

std::string Diary() {
    return fs::exists(HomeFolder() / "diary") ? ReadFile(HomeFolder() / "diary") : "";
}

std::string LargeContent() {
    std::vector<uint32_t> numbers(5'000'000);
    std::iota(numbers.begin(), numbers.end(), 0);
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof numbers[0]};
}

ptrdiff_t CountEntries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

class HttpServer : public Test {
protected:
    HttpServer() {
        Publish("default.htm", "home");
        Start();
    }

    void Start(THttpServerInfo info = {}) {
        info.Port = kPort;
        info.RootFolder = m_root.c_str();
        m_server.reset();
        m_server.emplace(info, std::make_shared<CExtensionCache>(), m_clock);
    }

    void Publish(const fs::path& name, std::string_view content) {
        CreateFolders((m_root / name).parent_path());
        WriteFileAtomically(m_root / name, content);
    }

    void PublishExtension(const fs::path& name) { Publish(name, ReadFile(SAMPLE_EXTENSION)); }

    CTemporaryFolder m_folder;
    fs::path m_root = m_folder / "web";
    CManualClock m_clock;
    std::optional<CHttpServer> m_server;
};

TEST_F(HttpServer, SendsAFileUnlessTheClientHasThatVeryVersion) {
    const utimbuf july{1783152309, 1783152309};
    utime((m_root / "default.htm").c_str(), &july);
    const std::string common = "Server: Halvex http server/1.0\r\nDate: [A-Za-z0-9 ,:]{25} GMT\r\n";
    const std::string modified = "Sat, 04 Jul 2026 08:05:09 GMT";

    EXPECT_THAT(Get("/"), MatchesRegex("HTTP/1.0 200 OK\r\n" + common + "Content-Type: text/html\r\nLast-Modified: " +
                                       modified + "\r\nContent-Length: 4\r\n\r\nhome"));
    EXPECT_THAT(Get("/", "If-Modified-Since: " + modified + "; length=4\r\n"),
                MatchesRegex("HTTP/1.0 304 Not Modified\r\n" + common + "Content-Length: 0\r\n\r\n"));
    EXPECT_THAT(Get("/", "If-Modified-Since: Sun, 05 Jul 2026 08:05:09 GMT\r\n"), HasStatus(200));
    EXPECT_THAT(Get("/", "if-modified-since: " + modified + "\r\n"), HasStatus(200));
}

TEST_F(HttpServer, MapsUrlsToFiles) {
    for (const char* name : {"views/default.htm", "a.JPG", "v1.0/plain", "서버 목록.htm", "100%.txt", "locked.htm"})
        Publish(name, name);
    Publish("empty.css", "");
    fs::permissions(m_root / "locked.htm", fs::perms::none);
    fs::create_symlink(m_root / "a.JPG", m_root / "inward.png");

    const std::tuple<std::string, int, std::string, std::string> cases[] = {
        {"/views", 200, "text/html", "views/default.htm"},
        {"/views/?x=/..", 200, "text/html", "views/default.htm"},
        {"/views/../a.JPG", 200, "image/jpeg", "a.JPG"},
        {"/inward.png", 200, "image/png", "a.JPG"},
        {"/v1.0/plain", 200, "application/octet-stream", "plain"},
        {"/%EC%84%9C%eb%b2%84%20%EB%AA%A9%EB%A1%9D.htm", 200, "text/html", "서버 목록.htm"},
        {"/100%.txt", 200, "text/plain", "100%.txt"},
        {"/empty.css", 200, "text/css", "Content-Length: 0"},
        {"/a.jpg", 404, "text/html", "<h2>File Not Found</h2>"},
        {"/v1.0/", 404, "text/html", "<h2>File Not Found</h2>"},
        {"/missing/" + std::string(250, 'x'), 404, "text/html", "<h2>File Not Found</h2>"},
        {"/missing/a.htm", 403, "text/html", "<h2>Forbidden</h2>"},
        {"/a.JPG/a.htm", 403, "text/html", "<h2>Forbidden</h2>"},
        {"/locked.htm", 403, "text/html", "<h2>Forbidden</h2>"},
    };
    for (const auto& [url, status, type, text] : cases)
        EXPECT_THAT(Get(url), AllOf(HasStatus(status), HasSubstr("Type: " + type + "\r\n"), HasSubstr(text))) << url;

    Publish("report.lum", "<% template %>");
    EXPECT_EQ(Get("/report.lum"), "");
    EXPECT_EQ(Get("/report.%6Cum"), "");
}

TEST_F(HttpServer, NeitherReadsNorLoadsAnythingOutsideTheRoot) {
    Publish("../secret", "secret");
    Publish("../web2/secret", "secret");
    PublishExtension("../evil.dll");
    fs::create_symlink("../secret", m_root / "outward");
    fs::create_symlink("../evil.dll", m_root / "outward.dll");
    fs::create_symlink("../nothing", m_root / "dangling");
    fs::create_directory_symlink("../web2", m_root / "sibling");
    mkfifo((m_root / "pipe").c_str(), 0600);

    for (const char* target : {"/../secret", "/%2e%2e/secret", "/..%2fsecret", "/..\\secret", "/../web/default.htm",
                               "2/secret", "/outward", "/dangling", "/sibling/secret", "/sibling/nothing",
                               "/sibling/../secret", "/pipe", "/../evil.dll", "/outward.dll"})
        EXPECT_THAT(RunTool("curl", {"-si", "--request-target", target, "127.0.0.1:8080"}), HasStatus(403)) << target;
    EXPECT_EQ(Diary(), "");
}

TEST_F(HttpServer, JudgesTheRequest) {
    using namespace std::string_literals;
    const std::pair<std::string, int> cases[] = {
        {"GET  /  HTTP/1.1\r\nA:b\r\nC:\r\n\r\nand a body", 200},
        {"HEAD / HTTP/1.0\r\n\r\n", 400},
        {"POST / HTTP/1.0\r\nContent-Length: 3000000\r\n\r\n" + std::string(3'000'000, 'x'), 400},
        {"get / HTTP/1.0\r\n\r\n", 400},
        {"\r\n\r\n", 400},
        {"GET\r\n\r\n", 400},
        {"GET /\r\n\r\n", 400},
        // Answered at once: no headers can follow a request line without a version, and bare line ends are
        // not waited for until the blank line of CR LF that they never send.
        {"GET /\r\n", 400},
        {"GET / HTTP/1.0\n\n", 400},
        {"GET / HTTP/1.0\r\nA: b\n\r\n", 400},
        {"GET / HTTP/1.0\r\nno colon\r\n\r\n", 400},
        {"GET / HTTP/1.0\r\n continued\r\n\r\n", 400},
        {"GET /default.htm%00.txt HTTP/1.0\r\n\r\n", 400},
        {"GET /\0 HTTP/1.0\r\n\r\n"s, 400},
        {"GET / HTTP/1.0\r\nA: " + std::string(1'000'000, 'x') + "\r\n\r\n", 200},
        {"GET / HTTP/1.0\r\nA: " + std::string(1 << 20, 'x') + "\r\n\r\n", 400},
    };
    for (const auto& [request, status] : cases)
        EXPECT_THAT(Exchange(request), HasStatus(status)) << request.substr(0, 40);
}

TEST_F(HttpServer, KeepsALargeRequestInAPrivateFileWhileItArrives) {
    const CTemporaryFolder temporary;
    setenv("TEMP", temporary.Path().c_str(), 1);
    CEventSocket client = Connect();
    client.Send("GET / HTTP/1.0\r\nA: " + std::string(100'000, 'x') + "\r\n\r");
    CEventSocket quitter = Connect();
    quitter.Send(std::string(100'000, 'x'));

    ASSERT_TRUE(WaitUntil([&] { return CountEntries(temporary.Path()) == 2; }));
    for (const fs::directory_entry& file : fs::directory_iterator(temporary.Path()))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    client.Send("\n");
    EXPECT_THAT(client.ReceiveToEnd(), HasStatus(200));
    quitter.Close();
    EXPECT_TRUE(WaitUntil([&] { return fs::is_empty(temporary.Path()); }));
    unsetenv("TEMP");
}

TEST_F(HttpServer, BoundsTheTemporaryFilesOfAllRequestsTogether) {
    const CTemporaryFolder temporary;
    setenv("TEMP", temporary.Path().c_str(), 1);
    constexpr size_t kUnfinished = 1'000'000;
    const std::string unfinished = "GET / HTTP/1.0\r\nA: " + std::string(kUnfinished, 'x');
    std::vector<CDescriptor> clients;
    for (size_t sent = 0; sent < CRequestBuffer::kMaxSpilled + 10 * kUnfinished; sent += kUnfinished) {
        CDescriptor& client = clients.emplace_back(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(kPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(client.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        send(client.Get(), unfinished.data(), unfinished.size(), MSG_NOSIGNAL); // may be cut short by a hang-up
    }
    const auto hungUp = [&] {
        return std::ranges::count_if(clients, [](const CDescriptor& client) {
            pollfd state{client.Get(), POLLIN, 0};
            return poll(&state, 1, 0) == 1;
        });
    };
    // Each request that is still waiting has a file of its own, which holds all but what is still in memory.
    uintmax_t spilled = 0;
    const auto waiting = [&] {
        spilled = 0;
        ptrdiff_t count = 0;
        for (const fs::directory_entry& file : fs::directory_iterator(temporary.Path())) {
            std::error_code gone; // with its connection
            const uintmax_t size = file.file_size(gone);
            spilled += gone ? 0 : size;
            count += !gone && size + CRequestBuffer::kMaxInMemory >= unfinished.size();
        }
        return count;
    };
    ASSERT_TRUE(WaitUntil([&] { return waiting() + hungUp() == std::ssize(clients); }));
    EXPECT_GE(hungUp(), 5);
    EXPECT_LE(spilled, CRequestBuffer::kMaxSpilled);
    EXPECT_GT(spilled, CRequestBuffer::kMaxSpilled / 2) << "the room is used";
    EXPECT_THAT(Get("/"), HasStatus(200)) << "a small request still gets its answer";

    clients.clear();
    EXPECT_TRUE(WaitUntil([&] { return CRequestBuffer::SpilledTotal() == 0 && fs::is_empty(temporary.Path()); }));
    EXPECT_THAT(Exchange(unfinished + "\r\n\r\n"), HasStatus(200)) << "the room has come back";
    unsetenv("TEMP");
}

TEST_F(HttpServer, DeliversALargeFileWholeToASlowReader) {
    const std::string content = LargeContent();
    Publish("large", content);
    EXPECT_TRUE(RunTool("curl", {"-sf", "--limit-rate", "10M", "127.0.0.1:8080/large"}) == content);

    CEventSocket talker = Ask("/large");
    const std::string start = talker.ReceiveUntil([](std::string_view received) { return !received.empty(); });
    talker.Send("bytes that nobody reads");
    EXPECT_TRUE((start + talker.ReceiveToEnd()).ends_with(content));
}

TEST_F(HttpServer, StatesTheLengthOfAFileBeyondFourGigabytes) {
    CFile(m_root / "huge", O_WRONLY | O_CREAT).Resize(5'000'000'000);
    EXPECT_THAT(Ask("/huge").ReceiveUntil([](std::string_view received) { return received.size() > 200; }),
                HasSubstr("Content-Length: 5000000000\r\n"));
}

TEST_F(HttpServer, ServesAndStopsWhileHundredsOfClientsStall) {
    Publish("large", LargeContent());
    PublishExtension("sample.dll");
    std::vector<CEventSocket> stalled;
    for (int i = 0; i < 200; ++i) {
        stalled.push_back(Ask(i <= CWorkerPool::kMaxWorkers ? "/sample.dll?large" : "/large"));
        if (i % 4 == 0)
            stalled.emplace_back(Connect()).Send("GET / HT");
    }
    EXPECT_EQ(RunTool("curl", {"-sf", "127.0.0.1:8080"}), "home");
    EXPECT_EQ(stalled.front().ReceiveToEnd().size(), 8 << 20);
    m_server.reset();
}

TEST_F(HttpServer, HangsUpOnIdleClientsButNotOnOneThatKeepsReading) {
    const std::string content = LargeContent();
    Publish("large", content);
    CEventSocket silent = Connect();
    CEventSocket stalled = Ask("/large");
    CEventSocket reader = Ask("/large");
    const auto twoMegabytes = [](std::string_view received) { return received.size() > 2 << 20; };

    std::string received = reader.ReceiveUntil(twoMegabytes);
    m_clock.Advance(CIocpServer::kIdleTimeout - 1s);
    while (received.size() < 12 << 20)
        received += reader.ReceiveUntil(twoMegabytes);
    EXPECT_TRUE(silent.IsConnected());

    m_clock.Advance(2s);
    EXPECT_EQ(silent.ReceiveToEnd(), "");
    EXPECT_TRUE((received + reader.ReceiveToEnd()).ends_with(content));

    const CEventSocket witness = Connect();
    EXPECT_TRUE(WaitUntil([&] {
        m_clock.Advance(CIocpServer::kIdleTimeout);
        return !witness.IsConnected();
    }));
    EXPECT_LT(stalled.ReceiveToEnd().size(), content.size());
}

TEST_F(HttpServer, GoesOnAcceptingAfterALackOfDescriptors) {
    const CDescriptor client(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = TAddress{INADDR_LOOPBACK}.WithPort(kPort);
    EXPECT_THAT(Get("/"), HasStatus(200));
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    const rlimit exhausted{3, usual.rlim_max};

    setrlimit(RLIMIT_NOFILE, &exhausted);
    const int connected = connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    std::this_thread::sleep_for(200ms);
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(connected, 0);
    EXPECT_THAT(Get("/"), HasStatus(200));
}

TEST_F(HttpServer, LetsExtensionsAnswer) {
    PublishExtension("sample.DLL");
    Publish("text.dll", "no library");
    EXPECT_THAT(Get("/text.dll"), HasStatus(404));
    EXPECT_THAT(Get("/missing.dll"), HasStatus(404));

    WriteFileAtomically(HomeFolder() / "refuse", "");
    EXPECT_THAT(Get("/sample.DLL"), HasStatus(404));
    fs::remove(HomeFolder() / "refuse");

    EXPECT_EQ(Get("/sample.DLL?a%20b?c"), "GET|a%20b?c|none");
    EXPECT_EQ(Get("/./sample.DLL", "X-Name: \tab\r\n cdefg\r\n"), "GET||ab cd");
    EXPECT_EQ(Get("/sample.DLL", "X-Name: a\r\nX-Name: b\r\n c\r\n"), "GET||a");
    EXPECT_THAT(Get("/sample.DLL?fail"), HasStatus(500));
    m_server.reset();
    EXPECT_EQ(Diary(), "load init load init uninit ");
}

TEST_F(HttpServer, AnswersThroughAnExtensionBuiltToTheDocumentedLayout) {
    Publish("layout.dll", ReadFile(LAYOUT_EXTENSION));
    EXPECT_EQ(Get("/layout.dll?a", "X-Name: b\r\n"), "GET|a|b");
}

TEST_F(HttpServer, GrowsToSixteenWorkersAndNoFurther) {
    PublishExtension("sample.dll");
    std::vector<CEventSocket> clients;
    while (clients.size() < 20)
        clients.push_back(Ask("/sample.dll?hold"));

    const std::string allBusy = "load init " + std::string(16, '#');
    EXPECT_TRUE(WaitUntil([&] { return Diary() == allBusy; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Diary(), allBusy);
    WriteFileAtomically(HomeFolder() / "release", "");
    for (CEventSocket& client : clients)
        EXPECT_EQ(client.ReceiveToEnd(), "GET|hold|none");
}

TEST_F(HttpServer, FiltersClients) {
    const auto admits = [](const std::string& client) {
        try {
            CEventSocket socket = Connect(kPort, client);
            socket.Send("GET / HTTP/1.0\r\n\r\n");
            return !socket.ReceiveToEnd().empty();
        } catch (const CSystemError&) {
            return false;
        }
    };
    const std::tuple<THttpServerInfo, bool, bool> cases[] = {
        {{.FilterMode = 0, .RefusedList = "127.0.0.2", .AllowedList = " "}, true, true},
        {{.FilterMode = 0, .AllowedList = "127.0.0.2"}, true, false},
        {{.FilterMode = 0, .AllowedList = "mistyped"}, false, false},
        {{.FilterMode = 1, .RefusedList = "127.0.0.2", .AllowedList = "127.0.0.2"}, false, true},
        {{.FilterMode = 1}, true, true},
    };
    for (const auto& [info, second, third] : cases) {
        Start(info);
        EXPECT_THAT(std::pair(admits("127.0.0.2"), admits("127.0.0.3")), Pair(second, third));
    }
}

TEST(AddressList, ReadsEveryKindOfEntry) {
    std::string full;
    for (int i = 1; i <= 64; ++i)
        full += fmt::format("10.1.1.{};", i);
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"10.0.0.0", "10.1.2.3", "11.0.0.1"},
        {"R192.168.1.10,192.168.2.20", "192.168.1.200", "192.168.2.21"},
        {"10.1.2.3,255.255.0.0", "10.1.9.9", "10.2.2.3"},
        {"\"10.1.1.1, 255.255.255.0\"", "10.1.1.7", "10.1.2.1"},
        {"10.1.1.1, 255.255.255.0", "10.1.1.1", "10.1.1.7"},
        {"R10.1.1.1; 10.1.1.1,255.255.255.255; x ;10.1.1.2", "10.1.1.2", "10.1.1.1"},
        {"10.1.1.1;" + std::string(64, 'x') + ";10.1.1.2", "10.1.1.1", "10.1.1.2"},
        {full + "10.1.1.65", "10.1.1.64", "10.1.1.65"},
    };
    for (const auto& [text, inside, outside] : cases) {
        EXPECT_TRUE(CAddressList(text).Matches(*TAddress::Parse(inside))) << text;
        EXPECT_FALSE(CAddressList(text).Matches(*TAddress::Parse(outside))) << text;
    }
}

TEST(WebHostLibrary, ReadsTheRecordOfAHostBuiltToTheDocumentedLayout) {
    struct TForeignInfo {
        const char* Address;
        uint16_t Port;
        const char* RootFolder;
        int32_t FilterMode;
        const char* RefusedList;
        const char* AllowedList;
        uint32_t Reserved1;
        uint32_t Reserved2;
        const char* DefaultDocument;
    };
    const CTemporaryFolder root;
    WriteFileAtomically(root / "index.htm", "index");
    const TForeignInfo info{"", kPort, root.Path().c_str(), 0, nullptr, nullptr, 0, 0, "index.htm"};
    const int slot = StartHttpServer(reinterpret_cast<const THttpServerInfo*>(&info));
    ASSERT_NE(slot, kNoHttpServer);
    EXPECT_THAT(Get("/"), EndsWith("\r\n\r\nindex"));
    StopHttpServer(slot);
}

TEST(WebHostLibrary, KeepsSixteenServersThatShareTheirExtensions) {
    const CNoticeRecorder notices;
    const CTemporaryFolder root;
    fs::copy_file(SAMPLE_EXTENSION, root / "sample.dll");
    const auto start = [&](int port, const char* address = "") {
        const THttpServerInfo info{address, static_cast<uint16_t>(port), root.Path().c_str()};
        return StartHttpServer(&info);
    };

    for (int slot = 0; slot < kMaxHttpServers; ++slot)
        EXPECT_EQ(start(kPort + slot), slot);
    EXPECT_EQ(start(9000), kNoHttpServer);
    for (const int slot : {-1, 16, 3, 3})
        StopHttpServer(slot);
    EXPECT_EQ(start(kPort), kNoHttpServer);
    EXPECT_THAT(notices.Texts(), ElementsAre(HasSubstr("already in use")));
    EXPECT_EQ(start(9000, "192.0.2.1"), kNoHttpServer);
    EXPECT_EQ(start(9000, "no address"), kNoHttpServer);
    EXPECT_EQ(start(9000, "127.0.0.1"), 3);

    for (const int port : {kPort, 9000})
        EXPECT_EQ(Get("/sample.dll", "", port), "GET||none");
    for (int slot = 0; slot < kMaxHttpServers; ++slot) {
        EXPECT_EQ(Diary(), "load init ");
        StopHttpServer(slot);
    }
    EXPECT_EQ(Diary(), "load init uninit ");
}

} // namespace
