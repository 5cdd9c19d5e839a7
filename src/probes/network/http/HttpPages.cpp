#include "base/Text.h"
#include "probes/framework/ConfigSheet.h"
#include "probes/network/http/HttpService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

struct TSnippet {
    const char* name; ///< null: a separator
    const char* text;
};

constexpr TSnippet kSnippets[] = {
    {"Match Any Char", "."},
    {"Match X|Y", "X|Y"},
    {"Match Word Char", R"(\w)"},
    {"Match Non-Word Char", R"(\W)"},
    {"Match Digit", R"(\d)"},
    {"Match Non-Digit", R"(\D)"},
    {"Match White Space", R"(\s)"},
    {"Match Non-White Space", R"(\S)"},
    {"Match Punctuation Char", "[[:punct:]]"},
    {"Match Non-Punctuation Char", "[^[:punct:]]"},
    {"Match '.' Char", R"(\.)"},
    {R"(Match Binary Value \xhh (where hh=00-FF))", R"(\x00)"},
    {},
    {"Match 0 or more", "*"},
    {"Match 1 or more", "+"},
    {"Match n times", "{n}"},
    {"Match at least n but not more than m times", "{n,m}"},
    {},
    {"HTTP/1.0", "HTTP/1.0"},
    {"HTTP/1.0 404 Error", R"(HTTP/1\.[01]\s404)"},
    {".*401 Unauthorized", R"(.*401\sUnauthorized)"},
    {R"(\\cD\\@)", R"(\\cD\\@)"},
    {".*(failed|fail|error)", ".*(failed|fail|error)"},
};

class CPage1 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(HttpProbe)

public:
    CPage1(const std::string& host, THttpSettings& settings)
        : CProbePage(tr("General"), THelpTopic{"svc_http.htm#basic"}), m_url(settings.url) {
        AddHostGroup(host, tr("You cannot change IP address of HTTP server."));
        AddGroup(tr("Url"), tr("HTTP/HTTPS URL to request.") +
                                "\n\nhttp://www.example.com:8080/status.html\nhttps://www.example.com/login");
        if (m_url.empty())
            m_url = "http://";
        AddRow(BindText("url", m_url, 255));
    }

    bool OnApply() override {
        if (EqualsNoCase(m_url, "http://") || EqualsNoCase(m_url, "https://"))
            m_url.clear();
        return true;
    }

private:
    std::string& m_url;
};

class CPage2 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(HttpProbe)

public:
    explicit CPage2(THttpSettings& settings)
        : CProbePage(tr("Authentication"), THelpTopic{"svc_http.htm#auth"}),
          m_settings(settings),
          m_typedProxy(settings.proxyHost) {
        AddGroup(tr("Authentication"), tr("If required enter an authentication information."));
        m_user = AddRow(tr("User ID :"), BindText("user", settings.user, 64));
        m_password = AddRow(tr("Password :"), BindSecret("password", settings.password, 64));

        AddGroup(tr("Proxy"), tr("If required enter a Proxy server."));
        auto* useProxy = AddRow(BindCheck("useProxy", tr("Use Proxy server"), settings.useProxy));
        m_proxyHost = AddRow(tr("IP :"), BindText("proxyHost", m_typedProxy));
        m_proxyPort = AddRow(tr("Port :"), BindDigits("proxyPort", settings.proxyPort, 10));
        EnableWith(useProxy, {m_proxyHost, m_proxyPort});
    }

    bool OnApply() override {
        if (!CheckLogin(m_user, m_password))
            return false;
        if (const std::string_view host = Trim(m_typedProxy); !host.empty())
            m_settings.proxyHost = host;
        else if (m_settings.useProxy)
            return Refuse(tr("Proxy IP address is invalid."), m_proxyHost);
        return !m_settings.useProxy || CheckPort(m_proxyPort);
    }

private:
    THttpSettings& m_settings;
    std::string m_typedProxy;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_proxyHost;
    QLineEdit* m_proxyPort;
};

class CPage3 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(HttpProbe)

public:
    explicit CPage3(THttpSettings& settings)
        : CProbePage(tr("Cookies"), THelpTopic{"svc_http.htm#cookies"}), m_cookies(settings.cookies) {
        AddGroup(tr("Cookies"), tr("If required enter cookies.\n'Name=Value'"));
        m_edit = BindText("cookie", m_typed, 255);
        AddRow(tr("Cookie :"), SideBySide({m_edit, MakeButton("add", tr("&Add"), [this] { Add(); })}));
        m_list = AddRow(tr("Cookies :"), new QListWidget);
        AddRow(" ", MakeButton("delete", tr("&Delete"), [this] { Delete(); }));
        ShowSorted();
    }

private:
    void Add() {
        if (const std::string_view cookie = Trim(m_typed); !cookie.empty())
            m_cookies.emplace_back(cookie);
        m_edit->clear();
        m_edit->setFocus();
        ShowSorted();
    }

    void Delete() {
        if (!m_list->selectedItems().isEmpty())
            m_cookies.erase(m_cookies.begin() + m_list->currentRow());
        ShowSorted();
    }

    void ShowSorted() {
        std::ranges::stable_sort(m_cookies, TLessNoCase());
        m_list->clear();
        for (const std::string& cookie : m_cookies)
            m_list->addItem(ToQString(cookie));
    }

    std::vector<std::string>& m_cookies;
    std::string m_typed;
    QLineEdit* m_edit;
    QListWidget* m_list;
};

class CPage4 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(HttpProbe)

public:
    explicit CPage4(THttpSettings& settings)
        : CProbePage(tr("Advanced"), THelpTopic{"svc_http.htm#adv"}),
          m_settings(settings),
          m_containChoice(!settings.contain) {
        AddGroup(
            tr("Content Checking"),
            tr("If you want to check web-site contents, turn on 'Use regular expression' option and enter the literal "
               "text in Expression field.\nTo monitor a web page for changes in the HTML code, check 'Monitor "
               "changes'."));
        AddRow(BindCheck("monitorChanges", tr("Monitor changes"), settings.monitorChanges));
        auto* use = AddRow(BindCheck("useExpression", tr("Use 'Regular Expression'"), settings.useExpression));
        m_pattern = AddRow(tr("Expression :"), BindLines("pattern", settings.pattern));
        m_pattern->setMaximumHeight(fontMetrics().height() * 5);
        QPushButton* snippets = AddRow(" ", MakeSnippetButton());
        const QButtonGroup* contain = AddRadios("contain", {tr("Contains"), tr("Doesn't contain")}, m_containChoice);
        auto* matchCase = AddRow(BindCheck("matchCase", tr("Match case"), settings.matchCase));
        EnableWith(use, {m_pattern, snippets, contain->button(0), contain->button(1), matchCase});
    }

    bool OnApply() override {
        constexpr int kMaxPattern = 1024;
        m_settings.contain = m_containChoice == 0;
        if (m_pattern->toPlainText().size() > kMaxPattern)
            return Refuse(Fill(tr("The expression may have at most %1 characters."), kMaxPattern), m_pattern);
        return true;
    }

private:
    QPushButton* MakeSnippetButton() {
        QPushButton* button = MakeButton("snippets", tr("&Expression..."), [] {});
        button->setMenu(new QMenu(button));
        for (const TSnippet& snippet : kSnippets) {
            QAction* action = button->menu()->addAction(snippet.name, this, [this, &snippet] {
                m_pattern->insertPlainText(snippet.text);
                m_pattern->setFocus();
            });
            action->setSeparator(!snippet.name);
        }
        return button;
    }

    THttpSettings& m_settings;
    int m_containChoice;
    QPlainTextEdit* m_pattern;
};

} // namespace

void CHttpService::AddPages(CSheet& sheet, THttpSettings& draft) {
    sheet.AddPage<CPage1>(Host(), draft);
    sheet.AddPage<CPage2>(draft);
    sheet.AddPage<CPage4>(draft);
    sheet.AddPage<CPage3>(draft);
}
