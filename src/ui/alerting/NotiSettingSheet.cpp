#include "ui/alerting/NotiSettingSheet.h"

#include "alerting/gateway/SmsGateway.h"
#include "base/Text.h"
#include "core/settings/AppEnv.h"
#include "widgets/Form.h"
#include "widgets/Messages.h"
#include "widgets/Sheet.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

/// The text of this run's language, of a pair that has an English and a Korean one.
std::string& ShownText(std::string& korean, std::string& english) {
    return IsKorean() ? korean : english;
}

class CEmailPage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEmailPage)

public:
    explicit CEmailPage(TEmailOptions& options)
        : CSheetPage(tr("E-mail"), {"notification_setting.htm#email"}), m_options(options) {
        AddNote(tr("Specify SMTP server, sender, subject, and body."));
        AddRow(tr("SMTP server :"), BindText("server", m_options.email_server));
        QCheckBox* auth = AddRow(BindCheck("auth", tr("Server requires authentication"), m_options.email_auth));
        QPushButton* logon = MakeButton("logon", tr("Settings..."), [this] { LogOn(); });
        AddRow(logon);
        EnableWith(auth, {logon});
        AddRow(tr("Sender :"), BindText("sender", m_options.email_from));
        AddRow(tr("Subject :"), BindText("subject", ShownText(m_options.email_subject_kr, m_options.email_subject_en)));
        AddRow(tr("Body :"), BindLines("body", ShownText(m_options.email_body_kr, m_options.email_body_en)));
    }

    bool OnApply() override {
        if (m_options.email_auth && (m_options.email_account.empty() || m_options.email_pwd.IsEmpty()))
            return Refuse(tr("If you select 'Server requires authentication', you need to type an Account and "
                             "Password."));
        return true;
    }

private:
    void LogOn() {
        std::string account = m_options.email_account;
        CSecret password = m_options.email_pwd;
        CFormDialog dialog(tr("SMTP Log on"), this);
        dialog.setObjectName("smtpLogon");
        dialog.Form().AddRow(tr("Account :"), BindText("account", account));
        dialog.Form().AddRow(tr("Password :"), BindSecret("password", password));
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_options.email_account = account;
        m_options.email_pwd = password;
    }

    TEmailOptions& m_options;
};

class CWinPopupPage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CWinPopupPage)

public:
    explicit CWinPopupPage(TWinPopupOptions& options)
        : CSheetPage(tr("WinPopup"), {"notification_setting.htm#winpopup"}) {
        AddNote(tr("Configure template message."));
        AddRow(tr("Template message :"),
               BindText("template", ShownText(options.winpopup_body_kr, options.winpopup_body_en)));
    }
};

class CSmsPage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CSmsPage)

public:
    explicit CSmsPage(TSmsOptions& options) : CSheetPage(tr("SMS Korea"), {"notification_setting.htm#sms"}) {
        constexpr int kPartLength = 4;
        AddNote(tr("You can use only this notification in Korea, South."));
        AddRow(tr("ID :"), BindText("id", options.sms_id));
        AddRow(tr("Sender :"), BindText("sender", options.sms_sender));
        // Any four characters: a number may hold "+", "*" or "#".
        AddRow(tr("Sender's number :"), SideBySide({BindText("phone1", options.sms_phone1, kPartLength),
                                                    BindText("phone2", options.sms_phone2, kPartLength),
                                                    BindText("phone3", options.sms_phone3, kPartLength)}));
        AddRow(tr("Template message :"), BindText("template", options.sms_body));
    }
};

class CSmsInterPage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CSmsInterPage)

public:
    CSmsInterPage(TSmsInterOptions& options, bool monitoring)
        : CSheetPage(tr("SMS(Pager)"), {"notification_setting.htm#sms_inter"}),
          m_options(options),
          m_services(new QComboBox) {
        AddNote(tr("Quorvane Network Monitor hands messages for mobile phones and pagers to smstools, which sends "
                   "them through its modems."));
        m_services->setObjectName("service");
        AddRow(tr("Service :"), m_services);
        AddRow(tr("Template message :"), BindText("template", m_options.smsinter_body));
        QPushButton* config = MakeButton("config", tr("&Config"), [this] { IConfig(0), Fill(); });
        QPushButton* location = MakeButton("location", tr("&Location"), [] { ILineDialParams(0); });
        AddRow(SideBySide({config, location}));
        config->setEnabled(!monitoring);
        location->setEnabled(!monitoring);
        if (monitoring)
            AddNote(tr("You cannot configure while monitoring."));
        Fill();
    }

    bool OnApply() override {
        // Without a choice the stored name stays: the gateway may list nothing for a while.
        if (m_services->currentIndex() >= 0)
            m_options.smsinter_carrier = m_services->currentText().toStdString();
        return true;
    }

private:
    void Fill() {
        m_services->clear();
        QStringList names;
        for (int i = 0, count = IServicesGetCount(); i < count; ++i)
            names.push_back(ToQString(IServicesGetName(i)));
        names.sort(Qt::CaseInsensitive);
        m_services->addItems(names);
        const QString stored = ToQString(m_options.smsinter_carrier);
        int index = names.indexOf(stored);
        for (int i = 0; index < 0 && !stored.isEmpty() && i < names.size(); ++i) {
            if (names[i].startsWith(stored, Qt::CaseInsensitive))
                index = i;
        }
        // Nothing chosen yet: the first service, so that messages have a way out once the page is accepted.
        if (stored.isEmpty() && !names.isEmpty())
            index = 0;
        m_services->setCurrentIndex(index);
    }

    TSmsInterOptions& m_options;
    QComboBox* m_services;
};

/// The sheet's working copy, stored at OK.
class CNotiSettingSheet : public CSheet {
    Q_DECLARE_TR_FUNCTIONS(CNotiSettingSheet)

public:
    CNotiSettingSheet(CAppEnv& env, bool monitoring, QWidget* parent)
        : CSheet(tr("Notification Setting"), parent), m_env(env), m_options(*env.Options()) {
        setObjectName("notificationSettings");
        AddPage<CEmailPage>(m_options);
        AddPage<CWinPopupPage>(m_options);
        AddPage<CSmsPage>(m_options);
        AddPage<CSmsInterPage>(m_options, monitoring);
    }

protected:
    bool Commit() override {
        return m_env.SetEmailSettings(m_options) && m_env.SetWinPopupBodies(m_options) &&
               m_env.SetSmsSettings(m_options) && m_env.SetSmsInterSettings(m_options);
    }

private:
    CAppEnv& m_env;
    TOptions m_options;
};

/// A folder field with a button that picks one.
QWidget* FolderField(const char* name, std::string& folder) {
    QLineEdit* edit = BindText(name, folder);
    return SideBySide({edit, MakeButton(name, "...", [edit] {
                           const QString chosen = QFileDialog::getExistingDirectory(edit, {}, edit->text());
                           if (!chosen.isEmpty())
                               edit->setText(chosen);
                       })});
}

class CSmsGatewayDlg : public CFormDialog {
    Q_DECLARE_TR_FUNCTIONS(CSmsGatewayDlg)

public:
    CSmsGatewayDlg(bool folders, QWidget* parent)
        : CFormDialog(tr("SMS gateway"), parent, {"notification_setting.htm#smsinter"}),
          m_settings(TGatewaySettings::Load()),
          m_sent(m_settings.sentFolder.string()),
          m_failed(m_settings.failedFolder.string()),
          m_services(new QTableWidget(0, 2)) {
        setObjectName("smsGateway");
        Form().AddGroup(tr("Services"), tr("Each service is an outgoing queue of smstools: the folder into which "
                                           "its messages are written."));
        m_services->setObjectName("services");
        m_services->setHorizontalHeaderLabels({tr("Name"), tr("Folder")});
        m_services->horizontalHeader()->setStretchLastSection(true);
        m_services->verticalHeader()->hide();
        for (const TGatewayService& service : m_settings.services)
            AddService(ToQString(service.name), ToQString(service.folder.string()));
        Form().AddRow(m_services);
        Form().AddRow(SideBySide(
            {new QWidget, MakeButton("addService", tr("&Add"), [this] { AddService({}, {}); }),
             MakeButton("removeService", tr("&Remove"), [this] { m_services->removeRow(m_services->currentRow()); })}));
        Form().AddGroup(tr("Results"), tr("smstools moves each message into one of these folders when it is done."));
        QWidget* sent = Form().AddRow(tr("Sent :"), FolderField("sentFolder", m_sent));
        Form().AddRow(tr("Failed :"), FolderField("failedFolder", m_failed));
        if (folders)
            sent->setFocus();
    }

    void accept() override {
        TGatewaySettings settings{.sentFolder = m_sent, .failedFolder = m_failed};
        for (int row = 0; row < m_services->rowCount(); ++row) {
            const QString name = m_services->item(row, 0) ? m_services->item(row, 0)->text().trimmed() : QString();
            const QString folder = m_services->item(row, 1) ? m_services->item(row, 1)->text().trimmed() : QString();
            if (name.isEmpty() && folder.isEmpty())
                continue;
            if (name.isEmpty() || folder.isEmpty()) {
                ShowWarning(this, tr("Each service needs a name and a folder."));
                return;
            }
            settings.services.push_back({name.toStdString(), folder.toStdString()});
        }
        settings.Save();
        CFormDialog::accept();
    }

private:
    void AddService(const QString& name, const QString& folder) {
        const int row = m_services->rowCount();
        m_services->insertRow(row);
        m_services->setItem(row, 0, new QTableWidgetItem(name));
        m_services->setItem(row, 1, new QTableWidgetItem(folder));
    }

    TGatewaySettings m_settings;
    std::string m_sent;
    std::string m_failed;
    QTableWidget* m_services;
};

} // namespace

void ShowNotiSettingSheet(CAppEnv& env, bool monitoring, QWidget* parent) {
    CNotiSettingSheet(env, monitoring, parent).exec();
}

void ShowSmsGatewayDialog(bool folders, QWidget* parent) {
    CSmsGatewayDlg(folders, parent).exec();
}
