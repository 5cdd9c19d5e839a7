#include "probes/framework/ConfigSheet.h"
#include "probes/network/ldap/LdapService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int kNewestVersion = 3;
constexpr int kMaxLength = 250;

class CPageLdapBasic : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(LdapProbe)

public:
    CPageLdapBasic(const std::string& host, TLdapSettings& settings)
        : CProbePage(tr("General"), THelpTopic{"svc_ldap.htm#basic"}),
          m_versionIndex(settings.version == kNewestVersion - 1) {
        AddGroup(tr("Connection"),
                 tr("Enter the LDAP plugin specific data. Please enter the port number the LDAP server "
                    "runs on(usually port 389) and select version."));
        AddRow(tr("IP Address :"), MakeHostField(host));
        AddRow(tr("Port :"), BindNumber("port", settings.port, 1, UINT16_MAX));
        auto* version = AddRow(tr("Version :"), BindChoice("version", {"3", "2"}, m_versionIndex));
        version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(version, &QComboBox::currentIndexChanged,
                [&settings](int index) { settings.version = kNewestVersion - index; });
    }

private:
    int m_versionIndex;
};

class CPageLdapAuth : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(LdapProbe)

public:
    explicit CPageLdapAuth(TLdapSettings& settings)
        : CProbePage(tr("Authentication"), THelpTopic{"svc_ldap.htm#auth"}) {
        AddGroup(tr("Authentication"),
                 tr("Please enter the user DN and password to authenticate or check 'Use anonymous bind'."));
        auto* anonymous = AddRow(BindCheck("anonymous", tr("Use anonymous bind"), settings.anonymous));
        m_userDn = AddRow(tr("User DN :"), BindText("userDn", settings.userDn, kMaxLength));
        DisableWith(anonymous, {m_userDn, AddRow(tr("Password :"), BindSecret("password", settings.password, 64))});
    }

    bool OnApply() override {
        if (m_userDn->isEnabled() && m_userDn->text().isEmpty())
            return Refuse(tr("Please enter the user DN for LDAP authentication."), m_userDn);
        return true;
    }

private:
    QLineEdit* m_userDn;
};

class CPageLdapSearch : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(LdapProbe)

public:
    explicit CPageLdapSearch(TLdapSettings& settings) : CProbePage(tr("Searching"), THelpTopic{"svc_ldap.htm#search"}) {
        AddGroup(tr("Searching"), tr("Please enter the Search DN, Filter and Scope to search directories."));
        AddRow(tr("Search DN :"), BindText("baseDn", settings.baseDn, kMaxLength));
        AddRow(tr("Search Filter :"), BindText("filter", settings.filter, kMaxLength));
        AddRow(tr("Search Scope :"), BindChoice("scope", {tr("One Level"), tr("Sub-tree Level")}, settings.scope));
        AddRow(tr("Compare result :"), BindText("compare", settings.compare, kMaxLength));
    }
};

} // namespace

void CLdapService::AddPages(CSheet& sheet, TLdapSettings& draft) {
    sheet.AddPage<CPageLdapBasic>(Host(), draft);
    sheet.AddPage<CPageLdapAuth>(draft);
    sheet.AddPage<CPageLdapSearch>(draft);
}
