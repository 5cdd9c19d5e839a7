#include "base/Text.h"
#include "platform/Secret.h"
#include "probes/support/LoadedProbe.h"
#include "support/Nginx.h"
#include "support/Notices.h"
#include "support/Sandbox.h"

#include <QAction>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kLocations = R"(
    location = /moved { return 302 /missing; }
    location = /echo { return 200 "$request|$host|$http_authorization|$http_cookie|$http_via"; })";

CLoadedProbe Http(std::string_view url, std::string_view more = {}, std::string_view server = {}) {
    return CLoadedProbe("httpprobe", server, fmt::format(R"(<requests><request url="{}"></requests>{})", url, more));
}

class CProxy : public CServer {
public:
    CProxy() {
        Start({"tinyproxy", {"-d", "-c", WriteFile("proxy.conf", "Port 3128\nListen 127.0.0.1\nTimeout 60\n")}}, 3128);
    }

    static constexpr const char* kSettings = "<proxy use=yes host=127.0.0.1 port=3128></proxy>";
};

TEST(HttpProbe, JudgesTheReply) {
    const CNginx nginx(80, kLocations);
    const auto expression = [](const char* attributes) {
        return fmt::format("<expressions><expression use=yes {}>", attributes);
    };
    const std::tuple<std::string, std::string, testing::Matcher<TPollOutcome>> cases[] = {
        {"", "", IsResult(EXT_STATUS_OK, "200", "HTTP/1.1 200 OK")},
        {nginx.Url("/moved"), "", IsResult(EXT_STATUS_OK, "302")},
        {"HTTP://localhost/missing", "", IsResult(EXT_STATUS_FAILED, "404", "HTTP/1.1 404 Not Found")},
        {nginx.Url("/\r\nX: y"), "", IsResult(EXT_STATUS_ERROR, "1", "Invalid url string")},
        {"", expression(R"(contain=yes text="^server: \s NGINX")"), IsResult(EXT_STATUS_OK, "200")},
        {"", expression("contain=yes case=yes text=WELCOME"),
         IsResult(EXT_STATUS_FAILED, "200", "Failed to match the pattern.")},
        {"", expression("contain=no text=Welcome"), IsResult(EXT_STATUS_FAILED, "200", "Matched the pattern.")},
        {"", expression(R"(contain=no text="(.?){40}.{40}\d\d\dx")"),
         IsResult(EXT_STATUS_FAILED, "200", HasSubstr("REGEXP: match limit"))},
    };
    for (const auto& [url, more, result] : cases)
        EXPECT_THAT(Http(url, more).Poll(), result) << url << more;
    EXPECT_THAT(Http("").Poll({20s, 0s}), IsResult(EXT_STATUS_RTT_EXCEEDED, "200"));
    EXPECT_TRUE(Http("")->Detect(20s));
    EXPECT_FALSE(Http("http://127.0.0.1:81")->Detect(20s));
}

TEST(HttpProbe, SendsLoginAndCookiesDirectlyOrThroughAProxy) {
    const CNginx nginx(8080, kLocations);
    const CProxy proxy;
    const std::string cookies = R"(<requests><request url="http://localhost:8080/echo"><cookies>
        <cookie name=a value="b=c"></cookie><cookie name=d value=e></cookie></requests>)";
    for (const char* route : {"", CProxy::kSettings}) {
        const CLoadedProbe probe("httpprobe", "user=ops pass=secret", cookies + route);
        ASSERT_TRUE(probe->SetConfig(probe->GetConfig()));
        EXPECT_THAT(probe->GetConfig(), Not(HasSubstr("secret")));
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "200"));
        EXPECT_THAT(probe->GetResponseText(),
                    HasSubstr("GET /echo HTTP/1.0|localhost|Basic b3BzOnNlY3JldA==|a=b=c; d=e;|"));
        EXPECT_EQ(probe->GetResponseText().ends_with('|'), !*route);
        EXPECT_THAT(probe->GetServiceInfo(),
                    testing::Contains(TInfoRow{"Authentication", "User Id:ops Password:********"}));
    }
}

TEST(HttpProbe, KeepsAPasswordThatItCannotUnseal) {
    const std::string sealed = CSecret::FromPlain("secret").Stored();
    ResetHome();
    const CLoadedProbe probe = Http("", "", "user=ops pass=" + sealed);
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_ERROR, "6000", HasSubstr("key file")));
    CUser user;
    EXPECT_TRUE(probe.Configure(user, [](QDialog&) {}));
    EXPECT_EQ(probe.Stored("isp/server", "pass"), sealed);
}

TEST(HttpProbe, NoticesAChangedPageOnceAlsoAcrossARestart) {
    const CNginx nginx;
    nginx.WriteFile("www/index.html", std::string("a\0b", 3));
    const CLoadedProbe probe = Http("", "<expressions><expression constant=yes>");
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "200"));
    ASSERT_TRUE(probe->IsModified());

    const CLoadedProbe restarted("httpprobe");
    restarted->SetConfig(probe->GetConfig());
    nginx.WriteFile("www/index.html", std::string("a\0c", 3));
    EXPECT_THAT(restarted.Poll(), IsResult(EXT_STATUS_CHANGED, "200"));
    EXPECT_THAT(restarted.Poll(), IsResult(EXT_STATUS_OK, "200"));

    CUser user;
    restarted.Configure(user, [](QDialog& sheet) { Type(sheet, "url", "http://localhost/other"); });
    EXPECT_EQ(restarted.Stored("isp/expressions/expression", "md5digest"), "");
}

TEST(HttpProbe, VerifiesHttpsAndAsksOnceAboutABadCertificate) {
    CTestAuthority trusted;
    CTestAuthority unknown;
    trusted.Trust();
    const auto tls = [](int port, const std::string& certificate) {
        return fmt::format("server {{ listen {} ssl; {} {} }}", port, certificate, kLocations);
    };
    const CNginx nginx(80, "",
                       tls(8443, trusted.Issue("DNS:shop.test")) + tls(8444, trusted.Issue("DNS:shop.test", -1)) +
                           tls(8445, unknown.Issue("DNS:shop.test")));
    const CProxy proxy;
    CNoticeRecorder notices;

    for (const char* route : {"", CProxy::kSettings}) {
        const CLoadedProbe good = Http("HTTPS://shop.test:8443/echo", route, "user=ops pass=secret");
        EXPECT_THAT(good.Poll(), IsResult(EXT_STATUS_OK, "200")) << route;
        EXPECT_THAT(good->GetResponseText(), HasSubstr("\r\n\r\nGET /echo HTTP/1.0|shop.test|Basic "));
    }
    nginx.WriteFile("www/long", std::string(300000, 'x') + "end");
    EXPECT_THAT(Http("https://shop.test:8443/long", "<expressions><expression use=yes contain=yes text=xend>").Poll(),
                IsResult(EXT_STATUS_OK, "200"));
    EXPECT_THAT(Http("https://other.test:8443/").Poll(), IsResult(EXT_STATUS_ERROR, "12038"));
    EXPECT_THAT(Http("https://shop.test:8444/").Poll(), IsResult(EXT_STATUS_ERROR, "12037"));
    notices.DismissAll();

    const CLoadedProbe untrusted = Http("https://shop.test:8445/");
    EXPECT_THAT(untrusted.Poll(), IsResult(EXT_STATUS_ERROR, "12045"));
    notices.DismissAll(true);
    EXPECT_THAT(untrusted.Poll(), IsResult(EXT_STATUS_OK, "200"));
    EXPECT_THAT(Http("https://shop.test:8444/").Poll(), IsResult(EXT_STATUS_ERROR, "12037"));
    EXPECT_EQ(notices.Texts().size(), 3U);
}

TEST(HttpProbe, PagesCheckAndStoreWhatIsTyped) {
    const CLoadedProbe probe("httpprobe");
    CUser user;
    EXPECT_TRUE(probe.Configure(user, [](QDialog& sheet) {
        Type(sheet, "user", "ops");
        Click(sheet, "useProxy");
        sheet.accept();
        Type(sheet, "password", "*pw");
        sheet.accept();
        Click(sheet, "useProxy");
        for (const char* cookie : {" b=<2> ", "a=1"}) {
            Type(sheet, "cookie", cookie);
            Click(sheet, "add");
        }
        Click(sheet, "useExpression");
        Type(sheet, "pattern", "x");
        Child<QObject>(sheet, "snippets").findChildren<QAction*>().last()->trigger();
    }));
    EXPECT_THAT(user.TakeMessages(), ElementsAre("User ID or Password is invalid.", "Proxy IP address is invalid."));
    EXPECT_EQ(CSecret::FromStored(probe.Stored("isp/server", "pass")).Reveal(), "*pw");
    EXPECT_THAT(probe->GetServiceInfo(),
                ElementsAre(testing::_, TInfoRow{"Url", ""}, testing::_, TInfoRow{"Proxy", "OFF"},
                            TInfoRow{"Regular Expression", R"t("x.*(failed|fail|error)" Contains/Doesn't match case)t"},
                            testing::_, TInfoRow{"Cookies", "a=1"}, TInfoRow{"Cookies", "b=<2>"}));
}

} // namespace
