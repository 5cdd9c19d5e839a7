#pragma once

#include "probes/framework/ProbeService.h"
#include "probes/network/http/HttpRequest.h"

struct THttpSettings {
    std::string url; ///< empty: the root of the server
    std::string user;
    CSecret password;
    bool useProxy = false;
    std::string proxyHost;
    std::string proxyPort;
    bool useExpression = false;
    std::string pattern = R"(<\s*html[^>]*> | <\s*/html\s*>)";
    bool contain = true; ///< whether the response must match the pattern, or must not
    bool matchCase = false;
    bool monitorChanges = false;
    std::string digest;               ///< of the last body
    std::vector<std::string> cookies; ///< each "name=value"
};

/// Fetches one URL, and judges the status code and, if asked, the content.
class CHttpService : public CProbeService<THttpSettings> {
    Q_DECLARE_TR_FUNCTIONS(HttpProbe)

public:
    static TProbeType Type() { return {.name = "HTTP", .description = tr("Monitor HTTP server."), .detectable = true}; }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, THttpSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;
    void OnConfigured(THttpSettings& draft) override;

    void ExchangeCookies(CSettingsExchange& isp);
    std::string PlainUrl() const;
    std::string CookieHeader() const;
    std::string FetchPlain(const THttpUrl& url, const std::string& cookies, std::chrono::milliseconds timeout) const;
    std::string FetchSecure(std::chrono::milliseconds timeout) const;
    void Judge(std::string_view response, const TPollLimits& limits, TPollOutcome& outcome);
    bool HasChanged(std::string_view response);
};
