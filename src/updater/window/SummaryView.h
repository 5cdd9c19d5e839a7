#pragma once

#include <QTextBrowser>

/// Shows a page from outside. It runs no script and loads nothing that the page names; a link to a web
/// address opens in the user's browser.
class CSummaryView : public QTextBrowser {
public:
    CSummaryView();

    void ShowPage(const std::string& html, const std::string& address);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl m_address;
};
