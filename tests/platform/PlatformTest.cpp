#include "platform/Errors.h"
#include "platform/EventSocket.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/NamedLock.h"
#include "platform/Process.h"
#include "platform/Secret.h"
#include "support/Daemons.h"
#include "support/Nginx.h"
#include "support/Notices.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

int ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return 0;
    } catch (const CSystemError& error) {
        return error.Code();
    }
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    CSmallDisk disk;
    const fs::path page = disk.Path() / "page";
    WriteFileAtomically(page, "old");
    disk.Fill();
    EXPECT_THAT(
        [&] { WriteFileAtomically(page, "new"); },
        testing::ThrowsMessage<CSystemError>(page.string() + ": There is not enough space on the disk. (write, 112)"));
    disk.Free();
    EXPECT_EQ(ReadFile(page), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path()), {}), 1);

    CopyFileAtomically(page, page);
    EXPECT_EQ(ReadFile(page), "old");
    EXPECT_EQ(ErrorOf([&] { CreateFolders(page / "below"); }), kErrorFileExists);
}

TEST(Files, ReadsAWholeFileOnlyBelowItsLimit) {
    const CTemporaryFolder folder;
    WriteFileAtomically(folder / "script", "abc");
    EXPECT_EQ(ReadFile(folder / "script", 4), "abc");
    EXPECT_EQ(ErrorOf([&] { ReadFile(folder / "script", 3); }), kErrorFileTooLarge);
    EXPECT_EQ(ErrorOf([&] { ReadFile(folder / "missing", 4); }), kErrorFileNotFound);
}

TEST(Process, PassesArgumentsWithoutAShell) {
    const TProcessResult result = RunProcess(
        {"sh", {"-c", R"(cat; echo "$0|$V|$PWD"; echo e >&2; exit 3)", "$(x) \"y"}, "/usr", {{"V", "v"}}, "in "},
        CDeadline(30s));
    EXPECT_THAT(result, testing::FieldsAre(3, "in $(x) \"y|v|/usr\n", "e\n"));
    EXPECT_EQ(ErrorOf([] { RunProcess({"sleep", {"100"}}, CDeadline(50ms)); }), kErrorTimeout);
    EXPECT_EQ(ErrorOf([] { StartDetached({"no-such-program"}); }), kErrorFileNotFound);
    EXPECT_EQ(ErrorOf([] { StartDetached({"/etc/passwd"}); }), kErrorAccessDenied);
}

TEST(NamedLock, HasOneHolderAndIsNotInherited) {
    auto lock = CNamedLock::TryAcquire("test");
    ASSERT_TRUE(lock);
    const CProcess child({"sleep", {"100"}});
    EXPECT_TRUE(CNamedLock::IsHeld("test"));
    EXPECT_FALSE(CNamedLock::TryAcquire("test"));
    lock.reset();
    EXPECT_TRUE(WaitUntil([] { return !CNamedLock::IsHeld("test"); }));
}

TEST(MachineLock, HasOneHolderWhateverTheEnvironmentAndIsNotInherited) {
    auto lock = CMachineLock::TryAcquire("test");
    ASSERT_TRUE(lock);
    const CProcess child({"sleep", {"100"}});
    unsetenv("XDG_RUNTIME_DIR");
    setenv("HOME", "/nonexistent", 1);
    EXPECT_TRUE(CMachineLock::IsHeld("test"));
    EXPECT_FALSE(CMachineLock::TryAcquire("test"));
    EXPECT_FALSE(CMachineLock::IsHeld("other"));
    lock.reset();
    EXPECT_FALSE(CMachineLock::IsHeld("test"));
    EXPECT_TRUE(CMachineLock::TryAcquire("test"));
    EXPECT_EQ(StationLockOfFolder("/a/b/../c"), StationLockOfFolder("/a/c"));
    EXPECT_NE(StationLockOfFolder("/a/c"), StationLockOfFolder("/a/d"));
}

TEST(Secret, OpensOnlyUnderItsKey) {
    EXPECT_EQ(CSecret::FromStored("stored in the clear").Reveal(), "stored in the clear");
    const std::string stored = CSecret::FromPlain("pass\"word").Stored();
    EXPECT_THAT(stored, testing::MatchesRegex("sealed1:[-_A-Za-z0-9]+"));
    EXPECT_EQ(fs::status(CSecret::KeyFile()).permissions(), fs::perms{0600});
    EXPECT_EQ(CSecret::FromStored(stored).Reveal(), "pass\"word");
    EXPECT_EQ(ErrorOf([&] { CSecret::FromStored(stored.substr(0, 20)).Reveal(); }), kErrorSealedSecret);

    ResetHome();
    CSecret::FromPlain("makes another key").Stored();
    EXPECT_EQ(ErrorOf([&] { CSecret::FromStored(stored).Reveal(); }), kErrorSealedSecret);
    EXPECT_EQ(CSecret::FromStored(stored).Stored(), stored);
}

TEST(Notice, IsNotStackedWhileOnShow) {
    CNoticeRecorder notices;
    for (const char* text : {"a", "b", "a"})
        PostNotice(text);
    notices.DismissAll();
    PostNotice("a");
    EXPECT_THAT(notices.Texts(), ElementsAre("a", "b", "a"));
}

TEST(EventSocket, BoundsTheNameLookUp) {
    const CNameServer dnsmasq("host-record=web.test,127.0.0.9\nserver=/slow.example/127.0.0.1#5353\n");
    const CScriptedPeer peer(CScriptedPeer::Answering("hello\r\n"));
    const auto connect = [&](const char* host, std::chrono::milliseconds timeout) {
        return ErrorOf([&] { CEventSocket(timeout).Connect(host, peer.Port()); });
    };
    EXPECT_EQ(connect("web.test", 30s), 0);
    EXPECT_EQ(connect("gone.test", 30s), kErrorUnknownHost);
    EXPECT_EQ(connect("1.2.3.400", 30s), kErrorUnknownHost);
    EXPECT_EQ(connect("slow.example", 100ms), kErrorTimeout);
}

TEST(HttpClient, TellsAWholeReplyFromACutOrEndlessOne) {
    const auto fetch = [](std::string reply) {
        const CScriptedPeer peer([&](CScriptedPeer::CConnection& client) {
            client.ReadUntil("\r\n\r\n");
            client.Send(reply);
        });
        return CHttpClient().Perform({.url = "http://localhost:" + std::to_string(peer.Port()), .sizeLimit = 100},
                                     CDeadline(30s));
    };
    const THttpReply reply = fetch("HTTP/1.1 404 No\r\nX: 1\r\nXY: 2\r\nx: 3\r\n\r\nbody");
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "body");
    EXPECT_THAT(reply.Headers("x"), ElementsAre("1", "3"));
    EXPECT_EQ(ErrorOf([&] { fetch("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"); }), kErrorPeerClosed);
    EXPECT_EQ(ErrorOf([&] { fetch("HTTP/1.1 200 OK\r\n\r\n" + std::string(100, 'x')); }), kErrorReplyTooLarge);
    EXPECT_EQ(ErrorOf([] { CHttpClient().Perform({"file:///etc/passwd"}, CDeadline(30s)); }), kErrorInvalidUrl);
}

TEST(HttpClient, OffersTheFastKeyExchangesFirst) {
    CTestAuthority authority;
    authority.Trust();
    const auto tls = [&](int port, std::string_view curves) {
        return fmt::format("server {{ listen {} ssl; ssl_ecdh_curve {}; {} location / {{ return 200 $ssl_curve; }} }}",
                           port, curves, authority.Issue("IP:127.0.0.1"));
    };
    const CNginx nginx(80, "", tls(8443, "secp384r1:secp521r1:prime256v1:X25519") + tls(8444, "secp384r1"));
    const auto curve = [](int port) {
        return CHttpClient().Perform({fmt::format("https://127.0.0.1:{}/", port)}, CDeadline(30s)).body;
    };
    EXPECT_EQ(curve(8443), "X25519");
    EXPECT_EQ(curve(8444), "secp384r1") << "a server that allows only a slow one";
}

TEST(HttpClient, TrustsAnAuthorityThatIsAddedWhileItRuns) {
    CTestAuthority first;
    CTestAuthority second;
    CTestAuthority third;
    const auto tls = [](int port, const std::string& certificate) {
        return fmt::format("server {{ listen {} ssl; {} location / {{ return 200 ok; }} }}", port, certificate);
    };
    const CNginx nginx(80, "",
                       tls(8443, first.Issue("IP:127.0.0.1")) + tls(8444, second.Issue("IP:127.0.0.1")) +
                           tls(8445, third.Issue("IP:127.0.0.1")));
    const auto status = [](int port) {
        return ErrorOf([&] { CHttpClient().Perform({fmt::format("https://127.0.0.1:{}/", port)}, CDeadline(30s)); });
    };
    const CTemporaryFolder folder;
    const fs::path trusted = folder / "trusted.pem";
    WriteFileAtomically(trusted, ReadFile(first.Certificate()));
    setenv("SSL_CERT_FILE", trusted.c_str(), 1);
    EXPECT_EQ(status(8443), 0);
    EXPECT_EQ(status(8444), kErrorCertificateAuthority);

    WriteFileAtomically(trusted, ReadFile(first.Certificate()) + ReadFile(second.Certificate()));
    EXPECT_EQ(status(8444), 0) << "an authority added to the file";
    EXPECT_EQ(status(8445), kErrorCertificateAuthority);
    third.Trust();
    EXPECT_EQ(status(8445), 0) << "another file";
    EXPECT_EQ(status(8443), kErrorCertificateAuthority);
}

} // namespace
