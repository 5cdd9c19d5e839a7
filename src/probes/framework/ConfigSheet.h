#pragma once

#include "probes/sharedpages/CommonSettings.h"
#include "widgets/Sheet.h"

#include <QCoreApplication>

/// A service's property sheet. It begins with the two pages that every type has.
class CConfigSheet : public CSheet {
public:
    CConfigSheet(const QString& typeName, const NotificationNames& notifications, TCommonSettings& settings,
                 QWidget* parent);
};

/// A page of a probe's own, with the groups that many of them share.
class CProbePage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CProbePage)

public:
    using CSheetPage::CSheetPage;

protected:
    /// Shows the server's address, which cannot be changed here.
    void AddHostGroup(const std::string& host, const QString& note);
    static QLineEdit* MakeHostField(const std::string& host);

    /// False, after telling the user, when only one of the two is filled in.
    bool CheckLogin(QLineEdit* user, QLineEdit* password);

    /// OK is refused for a number that is no port. Empty stands for the probe's usual one.
    void AddPortGroup(std::string& port, const QString& note);

    /// As a page's OnApply: false, after telling the user, unless the edit is empty or holds a port.
    bool CheckPort(QLineEdit* edit);
    bool OnApply() override { return !m_port || CheckPort(m_port); }

private:
    QLineEdit* m_port = nullptr;
};
