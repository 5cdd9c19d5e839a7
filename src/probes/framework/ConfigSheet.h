#pragma once

#include "probes/sharedpages/CommonSettings.h"
#include "widgets/Sheet.h"

#include <QCoreApplication>

#include <functional>

class QPushButton;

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

    /// A read-only field for the item, with the button beside it that opens the chooser or the picker.
    QLineEdit* AddItemRow(const QString& label, const std::string& item, std::function<void()> search);

    /// The button of the last item row.
    QPushButton* SearchButton() const { return m_search; }

private:
    QLineEdit* m_port = nullptr;
    QPushButton* m_search = nullptr;
};

/// The page on which a probe reaches the server: a group that tells how, with the server's address, which cannot be
/// changed here. The probe adds the rows of its logon below it.
class CPageServerConnection : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(CProbePage)

public:
    CPageServerConnection(const QString& caption, THelpTopic topic, const QString& group, const QString& note,
                          const std::string& host);
};
