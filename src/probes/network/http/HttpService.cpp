#include "probes/network/http/HttpService.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/HttpClient.h"
#include "probes/framework/Checks.h"
#include "probes/network/http/Certificates.h"

#include <QCryptographicHash>

#include <utility>

namespace {

constexpr size_t kMaxStatusLine = 254;

std::string_view BodyOf(std::string_view response) {
    constexpr std::string_view kEmptyLine = "\r\n\r\n";
    const size_t end = response.find(kEmptyLine);
    return end == std::string_view::npos ? response : response.substr(end + kEmptyLine.size());
}

} // namespace

EXPORT_PROBE(CHttpService)

void CHttpService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("server", "user", m_settings.user);
    isp.Secret("server", "pass", m_settings.password);
    isp.Text("proxy", "host", m_settings.proxyHost);
    isp.Text("proxy", "port", m_settings.proxyPort);
    isp.YesNo("proxy", "use", m_settings.useProxy);
    isp.Text("requests/request", "url", m_settings.url);
    ExchangeCookies(isp);

    constexpr std::string_view kExpression = "expressions/expression";
    isp.Text(kExpression, "text", m_settings.pattern);
    isp.YesNo(kExpression, "use", m_settings.useExpression);
    isp.YesNo(kExpression, "contain", m_settings.contain);
    isp.YesNo(kExpression, "case", m_settings.matchCase);
    isp.YesNo(kExpression, "constant", m_settings.monitorChanges);
    isp.Text(kExpression, "md5digest", m_settings.digest);
}

void CHttpService::ExchangeCookies(CSettingsExchange& isp) {
    CXmlNode& list = isp.Element("requests/request/cookies");
    if (isp.IsLoading()) {
        for (int index = 0; const CXmlNode* cookie = list.GetChild(index); ++index) {
            if (cookie->IsElement())
                m_settings.cookies.push_back(cookie->GetAttribute("name") + '=' + cookie->GetAttribute("value"));
        }
        return;
    }
    list.RemoveAllChildren();
    for (const std::string& text : m_settings.cookies) {
        const size_t equals = text.find('=');
        CXmlNode& cookie = list.AppendElement("cookie");
        cookie.SetAttribute("name", text.substr(0, equals));
        cookie.SetAttribute("value", equals == std::string::npos ? "" : text.substr(equals + 1));
    }
}

void CHttpService::OnConfigured(THttpSettings& draft) {
    if (draft.url != m_settings.url)
        draft.digest.clear();
}

std::vector<TInfoRow> CHttpService::GetServiceInfo() const {
    const THttpSettings& s = m_settings;
    const QString off = tr("OFF");
    const QString expression = Fill("\"%1\" %2/%3", s.pattern, s.contain ? tr("Contains") : tr("Doesn't contain"),
                                    s.matchCase ? tr("Match case") : tr("Doesn't match case"));
    std::vector<TInfoRow> rows{
        HostRow(),
        InfoRow(tr("Url"), s.url),
        InfoRow(tr("Authentication"),
                s.user.empty() ? off : Fill(tr("User Id:%1 Password:%2"), s.user, s.password.Masked())),
        InfoRow(tr("Proxy"), s.useProxy ? Fill(tr("IP:%1 Port:%2"), s.proxyHost, s.proxyPort) : off),
        InfoRow(tr("Regular Expression"), s.useExpression ? expression : off),
        InfoRow(tr("Monitor changes"), s.monitorChanges ? tr("ON") : off),
    };
    for (const std::string& cookie : s.cookies)
        rows.push_back(InfoRow(tr("Cookies"), cookie));
    return rows;
}

void CHttpService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    const std::optional<THttpUrl> url = CHttpRequest::ParseUrl(PlainUrl());
    if (!url) {
        outcome = {EXT_STATUS_ERROR, 0, "1", "Invalid url string"};
        return;
    }
    std::string response = Timed(outcome, [&] {
        const bool secure = StartsWithNoCase(Trim(m_settings.url), "https://");
        return secure ? FetchSecure(limits.timeout) : FetchPlain(*url, CookieHeader(), limits.timeout);
    });
    Judge(response, limits, outcome);
    SetResponseText(std::move(response));
}

bool CHttpService::Answers(std::chrono::milliseconds timeout) {
    const std::optional<THttpUrl> url = CHttpRequest::ParseUrl(PlainUrl());
    if (url)
        FetchPlain(*url, {}, timeout);
    return url.has_value();
}

std::string CHttpService::PlainUrl() const {
    const std::string_view url = Trim(m_settings.url);
    return StartsWithNoCase(url, "http://") ? std::string(url) : "http://" + Host() + ":80";
}

std::string CHttpService::CookieHeader() const {
    return m_settings.cookies.empty() ? "" : Join(m_settings.cookies, "; ") + ';';
}

std::string CHttpService::FetchPlain(const THttpUrl& url, const std::string& cookies,
                                     std::chrono::milliseconds timeout) const {
    CHttpRequest request(url);
    if (!m_settings.user.empty())
        request.SetLogin(m_settings.user, m_settings.password.Reveal());
    if (!cookies.empty())
        request.AddHeader("Cookie: " + cookies);
    if (m_settings.useProxy)
        request.SetProxy(m_settings.proxyHost, LeadingInt(m_settings.proxyPort));
    return request.Send(timeout);
}

std::string CHttpService::FetchSecure(std::chrono::milliseconds timeout) const {
    THttpRequest request{.url = std::string(Trim(m_settings.url)),
                         .headers = {{"User-Agent", "Velmar30 HTTP"}},
                         .connectTo = Host(),
                         .http10 = true,
                         .acceptedCertificates = AcceptedCertificates(Host())};
    if (!m_settings.user.empty())
        request.login = {m_settings.user, m_settings.password.Reveal()};
    if (!m_settings.cookies.empty())
        request.headers.push_back({"Cookie", CookieHeader()});
    if (m_settings.useProxy)
        request.proxy = m_settings.proxyHost + ':' + m_settings.proxyPort;
    try {
        const THttpReply reply = CHttpClient().Perform(request, CDeadline(timeout));
        return reply.head + reply.body;
    } catch (const CCertificateError& error) {
        AskAboutCertificate(Host(), error);
        throw;
    }
}

void CHttpService::Judge(std::string_view response, const TPollLimits& limits, TPollOutcome& outcome) {
    outcome.message = CutToBytes(CTokenizer(response, "\r\n").NextToken().value_or(""), kMaxStatusLine);
    if (const size_t blank = outcome.message.find(' '); blank != std::string::npos)
        outcome.code = outcome.message.substr(blank + 1, 3);
    if (!outcome.code.starts_with('2') && !outcome.code.starts_with('3'))
        return Fail(outcome, outcome.message);
    if (ExceedsThreshold(limits, outcome))
        return;

    if (m_settings.monitorChanges && HasChanged(response)) {
        outcome.status = EXT_STATUS_CHANGED;
        outcome.message = tr("The current page data is not identical to the previous.").toStdString();
    } else if (m_settings.useExpression) {
        const PatternResult result = MatchPattern(m_settings.pattern, response, outcome, m_settings.matchCase);
        if (result == (m_settings.contain ? PatternResult::NoMatch : PatternResult::Match))
            Fail(outcome, m_settings.contain ? kPatternMissedMessage : "Matched the pattern.");
    }
}

bool CHttpService::HasChanged(std::string_view response) {
    const std::string digest =
        QCryptographicHash::hash(BodyOf(response), QCryptographicHash::Md5).toHex().toStdString();
    if (digest == m_settings.digest)
        return false;
    MarkModified();
    return !std::exchange(m_settings.digest, digest).empty();
}
