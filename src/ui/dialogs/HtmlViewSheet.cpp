#include "ui/dialogs/HtmlViewSheet.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "platform/Address.h"
#include "ui/dialogs/HtmlViewWizard.h"
#include "webserver/control/WebServerHost.h"
#include "widgets/Messages.h"
#include "widgets/Sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

namespace {

constexpr int kLeastPort = 1;
constexpr int kMostPort = 65535;

class CWebServerPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CHtmlViewPage1)

public:
    CWebServerPage(CAppEnv& env, CWebServerHost& host)
        : CSheetPage(tr("Web Server"), THelpTopic{"htmlview.htm#webserver"}),
          m_env(env),
          m_host(host),
          m_settings(*env.Options()),
          m_port(std::to_string(m_settings.htmlview_port)),
          m_addresses(new QComboBox) {
        AddNote(tr("Quorvane publishes the HTML views in the root folder through its own web server, which goes on "
                   "serving after Quorvane ends until it is stopped."));
        m_addresses->setObjectName("address");
        FillAddresses();
        AddRow(tr("IP :"), m_addresses);
        AddRow(tr("Port :"), BindDigits("port", m_port, 5));
        QLineEdit* folder = BindText("rootFolder", m_settings.htmlview_folder);
        AddRow(tr("Root folder :"), SideBySide({folder, MakeButton("chooseFolder", "...", [this, folder] {
                                                    const QString chosen = QFileDialog::getExistingDirectory(
                                                        this, tr("Root folder :"), folder->text());
                                                    if (!chosen.isEmpty())
                                                        folder->setText(chosen);
                                                })}));
        AddRow(tr("Default Document : (Ex default.htm)"), BindText("defaultDocument", m_settings.htmlview_defaultdoc));
        m_start = MakeButton("start", tr("&Start service"), [this] { StartService(); });
        m_stop = MakeButton("stop", tr("S&top service"), [this] { StopService(); });
        AddRow(SideBySide({m_start, m_stop, new QWidget}));
        AddRow(BindCheck("autostart", tr("Start web server automatically"), m_settings.htmlview_autostart));
        ShowRunning(CWebServerHost::IsRunning());

        connect(&m_host, &CWebServerHost::StartFinished, this, [this](TWebHostStart outcome) {
            const bool running = outcome == TWebHostStart::Started || outcome == TWebHostStart::AlreadyRunning;
            ShowRunning(running);
            if (!running)
                ShowWarning(this, StartFailure());
        });
        connect(&m_host, &CWebServerHost::StopFinished, this, [this](bool stopped) { ShowRunning(!stopped); });
    }

    static QString StartFailure() {
        return tr("Failed to start HTTP service. For more information, refer to the Help document.");
    }

    bool OnApply() override {
        if (!ReadFields())
            return false;
        const auto stored = m_env.Options();
        const bool changed = !EqualsNoCase(m_settings.htmlview_ip, stored->htmlview_ip) ||
                             m_settings.htmlview_port != stored->htmlview_port ||
                             m_settings.htmlview_folder != stored->htmlview_folder ||
                             m_settings.htmlview_defaultdoc != stored->htmlview_defaultdoc;
        if (!Store())
            return false;
        if (m_settings.htmlview_autostart && changed) {
            ShowInformation(this, tr("Web server's configuration was changed. Web server will be restarted."));
            m_host.Restart(HostSettings());
        }
        return true;
    }

private:
    static QString AllAddresses() { return tr("(All Unassigned)"); }

    void FillAddresses() {
        QStringList addresses;
        for (const TLocalAddress& local : LocalAddresses())
            addresses << ToQString(local.address.ToString());
        const QString stored = ToQString(m_settings.htmlview_ip);
        const bool any = stored.isEmpty() || stored.compare(kAnyAddress, Qt::CaseInsensitive) == 0;
        if (!any && !addresses.contains(stored, Qt::CaseInsensitive))
            addresses << stored;
        addresses.removeDuplicates();
        addresses.sort();
        m_addresses->addItem(AllAddresses());
        m_addresses->addItems(addresses);
        m_addresses->setCurrentIndex(any ? 0 : m_addresses->findText(stored, Qt::MatchFixedString));
    }

    /// Takes the address and the port, and refuses a port that is no number from 1 to 65535.
    bool ReadFields() {
        const int index = m_addresses->currentIndex();
        m_settings.htmlview_ip = index > 0 ? m_addresses->currentText().toStdString() : kAnyAddress;
        bool number = false;
        const int port = ToQString(m_port).toInt(&number);
        if (!number || port < kLeastPort || port > kMostPort)
            return Refuse(tr("Type a port from 1 to 65535."), findChild<QLineEdit*>("port"));
        m_settings.htmlview_port = port;
        return true;
    }

    /// Copies the style sheet and the pictures into a new root folder first, then stores the settings.
    bool Store() {
        const std::filesystem::path stored = m_env.Options()->htmlview_folder;
        const std::filesystem::path chosen = m_settings.htmlview_folder;
        std::error_code ignored;
        if (!std::filesystem::exists(chosen, ignored) || !std::filesystem::equivalent(stored, chosen, ignored))
            CWebServerHost::CopyWebFiles(stored, chosen);
        if (m_env.SetHtmlViewSettings(m_settings))
            return true;
        ShowError(this, tr("The settings could not be stored."));
        return false;
    }

    TWebHostSettings HostSettings() const {
        return {m_settings.htmlview_ip, m_settings.htmlview_port, m_settings.htmlview_folder,
                m_settings.htmlview_defaultdoc};
    }

    void StartService() {
        if (ReadFields() && Store())
            m_host.Start(HostSettings());
    }

    void StopService() { m_host.Stop(); }

    void ShowRunning(bool running) {
        m_start->setEnabled(!running);
        m_stop->setEnabled(running);
    }

    CAppEnv& m_env;
    CWebServerHost& m_host;
    THtmlViewOptions m_settings;
    std::string m_port;
    QComboBox* m_addresses;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
};

class CHtmlViewsPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CHtmlViewPage2)

public:
    explicit CHtmlViewsPage(CStationDoc& doc)
        : CSheetPage(tr("HTML View"), THelpTopic{"htmlview.htm#htmlview"}), m_doc(doc), m_list(new QTreeWidget) {
        m_list->setObjectName("views");
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({tr("Name"), tr("Description"), tr("File")});
        m_list->header()->resizeSection(0, 120);
        m_list->header()->resizeSection(1, 160);
        AddNote(tr("List of HTML Views :"));
        AddRow(m_list);
        AddRow(SideBySide({MakeButton("add", tr("&Add"), [this] { Add(); }),
                           MakeButton("modify", tr("&Modify"), [this] { Modify(); }),
                           MakeButton("delete", tr("&Delete"), [this] { Delete(); }), new QWidget}));
        AddNote(tr("HTML views are generated every monitoring interval and can be accessed on any web browser."));
        connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { Modify(); });
        for (const auto& [id, view] : m_doc.HtmlViewTasks())
            Show(new QTreeWidgetItem(m_list), id, view);
    }

private:
    void Show(QTreeWidgetItem* row, int id, const THtmlViewTask& view) {
        row->setText(0, ToQString(view.name));
        row->setText(1, ToQString(view.description));
        row->setText(
            2,
            ToQString((std::filesystem::path(m_doc.Env().Options()->htmlview_folder) / (view.name + ".htm")).string()));
        row->setData(0, Qt::UserRole, id);
    }

    void Add() {
        const std::optional<THtmlViewTask> view = RunHtmlViewWizard(m_doc, this);
        if (!view)
            return;
        if (const int id = m_doc.AddHtmlViewTask(*view); id > 0)
            Show(new QTreeWidgetItem(m_list), id, *view);
        else
            ShowError(this, tr("The HTML view could not be stored."));
    }

    void Modify() {
        QTreeWidgetItem* row = m_list->currentItem();
        const int id = row ? row->data(0, Qt::UserRole).toInt() : 0;
        const auto existing = m_doc.HtmlViewTasks().find(id);
        if (existing == m_doc.HtmlViewTasks().end())
            return;
        const std::optional<THtmlViewTask> view = RunHtmlViewWizard(m_doc, this, existing->second, id);
        if (!view)
            return;
        if (m_doc.UpdateHtmlViewTask(id, *view))
            Show(row, id, *view);
        else
            ShowError(this, tr("The HTML view could not be stored."));
    }

    void Delete() {
        QTreeWidgetItem* row = m_list->currentItem();
        if (!row || !AskYesNo(this, tr("Are you sure you want to remove selected items?")))
            return;
        if (m_doc.DeleteHtmlViewTask(row->data(0, Qt::UserRole).toInt()))
            delete row;
        else
            ShowError(this, tr("The HTML view could not be removed."));
    }

    CStationDoc& m_doc;
    QTreeWidget* m_list;
};

} // namespace

void RunHtmlViewSheet(CStationDoc& doc, CWebServerHost& host, QWidget* parent) {
    CSheet sheet(QCoreApplication::translate("CHtmlViewPage1", "HTML View"), parent);
    sheet.setObjectName("htmlViewSheet");
    sheet.AddPage<CWebServerPage>(doc.Env(), host);
    sheet.AddPage<CHtmlViewsPage>(doc);
    sheet.exec();
}
