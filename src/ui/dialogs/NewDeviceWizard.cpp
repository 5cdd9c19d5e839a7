#include "ui/dialogs/NewDeviceWizard.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "platform/Address.h"
#include "ui/common/WaitCursor.h"
#include "ui/dialogs/DiscoveryScan.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Wizard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <arpa/inet.h>

namespace {

enum Method : int { kSingle = 0, kRange = 1, kSubnet = 2 };
enum Column : int { kAddressColumn, kStatusColumn, kFoundColumn };

/// The machine's own networks: those whose mask reaches past the first number, so not the loopback.
std::vector<TLocalAddress> LocalNetworks() {
    std::vector<TLocalAddress> networks = LocalAddresses();
    std::erase_if(networks, [](const TLocalAddress& local) { return (local.mask.value & 0x00FFFFFFu) == 0; });
    return networks;
}

/// Four numbers with dots, each taken modulo 256 as the address control did.
std::optional<std::string> RestoredAddress(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() != 4 || std::ranges::any_of(parts, [](const std::string& part) { return part.empty(); }))
        return std::nullopt;
    return fmt::format("{}.{}.{}.{}", LeadingInt(parts[0]) % 256, LeadingInt(parts[1]) % 256,
                       LeadingInt(parts[2]) % 256, LeadingInt(parts[3]) % 256);
}

QLineEdit* AddressEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(15);
    return edit;
}

class CRangePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CNewDevice1)

public:
    explicit CRangePage(CAppEnv& env)
        : CWizardPage(tr("Discover Servers"), tr("Enter single IP or IP boundary you want to discover.")), m_env(env) {
        const int method = env.NewDeviceMethod();
        m_method = method == kRange || method == kSubnet ? method : kSingle;
        Form().AddRadios("method", {tr("Single server"), tr("Discover IP boundary"), tr("Discover subnet")}, m_method);
        m_single = Form().AddRow(tr("IP address :"), AddressEdit("single"));
        m_start = AddressEdit("start");
        m_end = new QLineEdit;
        m_end->setObjectName("end");
        m_end->setMaxLength(3);
        m_end->setMaximumWidth(60);
        Form().AddRow(tr("IP boundary :"), SideBySide({m_start, new QLabel("~"), m_end}));
        m_network = Form().AddRow(tr("Network ID :"), new QComboBox);
        m_network->setObjectName("network");
        m_mask = Form().AddRow(tr("Subnet mask :"), AddressEdit("mask"));

        const bool singleRestored = Restore(env.LastIp0(), m_single);
        const std::vector<std::string> range = Split(env.LastIp1(), ';');
        const bool rangeRestored = !env.LastIp1().empty() && Restore(range[0], m_start);
        if (rangeRestored)
            m_end->setText(range.size() > 1 ? ToQString(range[1]) : QString());
        m_locals = LocalNetworks();
        for (const TLocalAddress& local : m_locals)
            m_network->addItem(ToQString(local.address.ToString()));
        if (!m_locals.empty()) {
            const TLocalAddress& local = m_locals.front();
            const auto [start, end] = SubnetRange(local.address.ToString(), local.mask.ToString());
            if (!singleRestored)
                m_single->setText(ToQString(local.address.ToString()));
            if (!rangeRestored) {
                m_start->setText(ToQString(start));
                m_end->setText(QString::number(end));
            }
            m_mask->setText(ToQString(local.mask.ToString()));
        }
        connect(m_network, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0 && index < static_cast<int>(m_locals.size()))
                m_mask->setText(ToQString(m_locals[index].mask.ToString()));
        });
        auto* radios = findChild<QButtonGroup*>();
        connect(radios, &QButtonGroup::idClicked, this, [this] { EnableControls(); });
        EnableControls();
    }

    const std::vector<std::string>& Addresses() const { return m_addresses; }

    bool validatePage() override {
        const std::string single = m_single->text().trimmed().toStdString();
        const std::string start = m_start->text().trimmed().toStdString();
        const QString end = m_end->text().trimmed();
        bool isNumber = false;
        const int last = end.toInt(&isNumber);
        if (m_method == kSingle) {
            if (!TAddress::Parse(single))
                return Refuse(tr("Invalid IP boundaries."));
            m_addresses = {single};
            m_env.SetLastIp0(single);
        } else if (m_method == kRange) {
            const std::optional<TAddress> first = TAddress::Parse(start);
            // An end beyond 255 would wrap round to another host.
            if (!first || !isNumber || last < static_cast<int>(first->value & 0xFF) || last > 255)
                return Refuse(tr("Invalid IP boundaries."));
            m_addresses = AddressRange(start, last);
            m_env.SetLastIp1(fmt::format("{};{}", start, last));
        } else {
            const std::string network = m_network->currentText().trimmed().toStdString();
            if (!TAddress::Parse(network))
                return Refuse(tr("Invalid subnet."));
            const auto [from, to] = SubnetRange(network, m_mask->text().trimmed().toStdString());
            m_addresses = AddressRange(from, to);
        }
        m_env.SetNewDeviceMethod(m_method);
        return true;
    }

private:
    static bool Restore(const std::string& text, QLineEdit* edit) {
        const std::optional<std::string> address = text.empty() ? std::nullopt : RestoredAddress(text);
        if (address)
            edit->setText(ToQString(*address));
        return address.has_value();
    }

    bool Refuse(const QString& text) {
        ShowWarning(this, text);
        return false;
    }

    void EnableControls() {
        m_single->setEnabled(m_method == kSingle);
        m_start->setEnabled(m_method == kRange);
        m_end->setEnabled(m_method == kRange);
        m_network->setEnabled(m_method == kSubnet);
        m_mask->setEnabled(m_method == kSubnet);
    }

    CAppEnv& m_env;
    int m_method = kSingle;
    QLineEdit* m_single;
    QLineEdit* m_start;
    QLineEdit* m_end;
    QComboBox* m_network;
    QLineEdit* m_mask;
    std::vector<TLocalAddress> m_locals;
    std::vector<std::string> m_addresses;
};

/// A list of probe types with check boxes, all checked at first.
QTreeWidget* TypeList(const std::vector<const CProbePlugin*>& plugins, const QString& second) {
    auto* list = new QTreeWidget;
    list->setObjectName("types");
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QCoreApplication::translate("CNewDevice2", "Name"), second});
    list->header()->resizeSection(0, 140);
    for (const CProbePlugin* plugin : plugins) {
        auto* item = new QTreeWidgetItem(list, {ToQString(plugin->TypeName()), ToQString(plugin->Info().description)});
        item->setCheckState(0, Qt::Checked);
    }
    return list;
}

std::vector<const CProbePlugin*> DetectablePlugins(const CProbePluginRegistry& registry) {
    std::vector<const CProbePlugin*> plugins;
    for (const auto& plugin : registry.Plugins()) {
        if (plugin->Info().detectable)
            plugins.push_back(plugin.get());
    }
    return plugins;
}

class CTypesPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CNewDevice2)

public:
    explicit CTypesPage(const CProbePluginRegistry& registry)
        : CWizardPage(
              tr("Select Services to discover"),
              tr("Select Services and protocols to discover.\nIf you select all, this may take a few minutes.")),
          m_plugins(DetectablePlugins(registry)),
          m_list(TypeList(m_plugins, tr("Description"))) {
        Form().AddRow(m_list);
        const auto checkAll = [this](Qt::CheckState state) {
            for (int i = 0; i < m_list->topLevelItemCount(); ++i)
                m_list->topLevelItem(i)->setCheckState(0, state);
        };
        Form().AddRow(SideBySide({MakeButton("selectAll", tr("Select All"), [=] { checkAll(Qt::Checked); }),
                                  MakeButton("deselectAll", tr("Deselect All"), [=] { checkAll(Qt::Unchecked); })}));
    }

    std::vector<const CProbePlugin*> Chosen() const {
        std::vector<const CProbePlugin*> chosen;
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (m_list->topLevelItem(i)->checkState(0) == Qt::Checked)
                chosen.push_back(m_plugins[i]);
        }
        return chosen;
    }

private:
    std::vector<const CProbePlugin*> m_plugins;
    QTreeWidget* m_list;
};

class CScanPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CNewDevice3)

public:
    CScanPage(CStationDoc& doc, const CRangePage& range, const CTypesPage& types)
        : CWizardPage(tr("Add Servers and Services"),
                      tr("If you do not want to add, deselect it.\nPlease enter the name and description. Click Finish "
                         "button.")),
          m_doc(doc),
          m_range(range),
          m_types(types),
          m_list(new QTreeWidget),
          m_bar(new QProgressBar),
          m_text(new QLabel),
          m_stop(MakeButton("stop", tr("Stop"), [this] { Stop(); })) {
        m_list->setObjectName("hosts");
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({tr("IP"), tr("Status"), tr("Services discovered")});
        m_list->header()->resizeSection(kAddressColumn, 130);
        m_list->header()->resizeSection(kStatusColumn, 170);
        m_text->setObjectName("progressText");
        Form().AddRow(m_list);
        Form().AddRow(m_text);
        Form().AddRow(SideBySide({m_bar, m_stop}));
        Form().AddRow(tr("Name :"), BindText("name", m_result.name, 64));
        Form().AddRow(tr("Description :"), BindText("description", m_result.description, 255));
    }

    bool IsScanning() const { return m_scan && m_scan->IsRunning(); }

    /// Stops a running scan and returns when it has finished.
    void StopAndWait() {
        if (!IsScanning())
            return;
        const CWaitCursor wait;
        Stop();
        while (IsScanning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void initializePage() override {
        m_scan.reset();
        m_list->clear();
        m_scan = std::make_unique<CDiscoveryScan>(m_range.Addresses(), m_types.Chosen(), *m_doc.Env().Options(),
                                                  m_doc.Plugins().DefaultPlugin());
        for (const std::string& address : m_range.Addresses()) {
            auto* item = new QTreeWidgetItem(m_list, {ToQString(address), tr("Waiting response...")});
            item->setCheckState(kAddressColumn, Qt::Unchecked);
        }
        connect(m_scan.get(), &CDiscoveryScan::HostPinged, this, &CScanPage::ShowPing);
        connect(m_scan.get(), &CDiscoveryScan::ServiceFound, this, &CScanPage::ShowFound);
        connect(m_scan.get(), &CDiscoveryScan::Progress, this, [this](const QString& text, int percent) {
            m_text->setText(text);
            m_bar->setValue(percent);
        });
        connect(m_scan.get(), &CDiscoveryScan::Finished, this, &CScanPage::Finish);
        SetScanning(true);
        m_scan->Start();
    }

    /// Back while the scan runs ends it first.
    void cleanupPage() override { StopAndWait(); }

    bool isComplete() const override { return !IsScanning(); }

    bool validatePage() override {
        m_result.entries.clear();
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = m_list->topLevelItem(i);
            if (item->checkState(kAddressColumn) != Qt::Checked)
                continue;
            const std::string found = item->text(kFoundColumn).toStdString();
            m_result.entries.push_back({item->text(kAddressColumn).toStdString(),
                                        found.empty() ? std::vector<std::string>{} : Split(found, ',')});
        }
        return true;
    }

    const TNewServers& Result() const { return m_result; }

private:
    bool Detecting() const { return !m_types.Chosen().empty(); }

    void Stop() {
        m_stop->setEnabled(false);
        if (m_scan)
            m_scan->Stop();
    }

    void ShowPing(int host) {
        const CDiscoveryScan::THost& result = m_scan->Hosts()[host];
        QTreeWidgetItem* item = m_list->topLevelItem(host);
        item->setText(kStatusColumn,
                      result.rtt ? Fill(tr("+ Available (RTT=%1ms)"), *result.rtt) : tr("- No response"));
        if (result.rtt && !Detecting())
            item->setCheckState(kAddressColumn, Qt::Checked);
    }

    void ShowFound(int host) {
        QTreeWidgetItem* item = m_list->topLevelItem(host);
        std::vector<std::string> found = m_scan->Hosts()[host].found;
        item->setText(kFoundColumn, ToQString(Join(found, ",")));
        item->setCheckState(kAddressColumn, Qt::Checked);
    }

    /// A list of one row keeps it, answering or not; of more, those without an answer go.
    void Finish() {
        if (m_list->topLevelItemCount() >= 2) {
            for (int i = m_list->topLevelItemCount() - 1; i >= 0; --i) {
                if (!m_scan->Hosts()[i].rtt)
                    delete m_list->takeTopLevelItem(i);
            }
        }
        SetScanning(false);
        if (m_scan->LackedPingRight())
            ShowWarning(this, tr("This user may not send ping requests, so no server could answer."));
        emit completeChanged();
    }

    void SetScanning(bool scanning) {
        m_bar->setValue(0);
        m_bar->setVisible(scanning);
        m_text->setVisible(scanning);
        m_stop->setVisible(scanning);
        m_stop->setEnabled(scanning);
        for (QWidget* widget : findChildren<QLineEdit*>())
            SetRowVisible(widget, !scanning);
    }

    CStationDoc& m_doc;
    const CRangePage& m_range;
    const CTypesPage& m_types;
    QTreeWidget* m_list;
    QProgressBar* m_bar;
    QLabel* m_text;
    QPushButton* m_stop;
    TNewServers m_result;
    std::unique_ptr<CDiscoveryScan> m_scan;
};

class CNewDeviceWizard final : public CWizard {
public:
    CNewDeviceWizard(CStationDoc& doc, QWidget* parent)
        : CWizard(
              QCoreApplication::translate("CNewDeviceWizard", "New Server"),
              [](int page) { return THelpTopic{QString("man_device.htm#step%1").arg(page + 1)}; }, parent),
          m_range(new CRangePage(doc.Env())),
          m_types(new CTypesPage(doc.Plugins())),
          m_scan(new CScanPage(doc, *m_range, *m_types)) {
        setObjectName("newServerWizard");
        setPixmap(LogoPixmap, Picture("wizards/new-server").pixmap(40));
        setOption(NoBackButtonOnStartPage);
        for (QWizardPage* page : std::initializer_list<QWizardPage*>{m_range, m_types, m_scan})
            addPage(page);
        // The wizard sets its buttons on each change of page or of the page's state; while the scan runs only
        // Stop is to be pressed.
        connect(this, &QWizard::currentIdChanged, this, &CNewDeviceWizard::HoldButtonsWhileScanning);
        connect(m_scan, &QWizardPage::completeChanged, this, &CNewDeviceWizard::HoldButtonsWhileScanning);
    }

    const TNewServers& Result() const { return m_scan->Result(); }

    /// Cancelling while the scan runs stops it first.
    void reject() override {
        m_scan->StopAndWait();
        CWizard::reject();
    }

private:
    void HoldButtonsWhileScanning() {
        const bool scanning = currentPage() == m_scan && m_scan->IsScanning();
        button(BackButton)->setEnabled(!scanning && button(BackButton)->isEnabled());
        button(CancelButton)->setEnabled(!scanning);
    }

    CRangePage* m_range;
    CTypesPage* m_types;
    CScanPage* m_scan;
};

} // namespace

std::optional<TNewServers> RunNewDeviceWizard(CStationDoc& doc, QWidget* parent) {
    CNewDeviceWizard wizard(doc, parent);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    return wizard.Result();
}

int InsertNewServers(CStationDoc& doc, CServerGroupNode& group, const TNewServers& servers) {
    const CWaitCursor wait;
    const bool numbered = servers.entries.size() >= 2 && !servers.name.empty();
    std::vector<TDeviceRow> rows;
    for (const TNewServers::TEntry& entry : servers.entries) {
        const std::vector<std::string> parts = Split(entry.address, '.');
        const std::string name =
            numbered ? fmt::format("{}{:3}", servers.name, LeadingInt(parts.back())) : servers.name;
        rows.push_back({group.Name(), name, entry.address, servers.description, 0});
    }
    const std::vector<CDeviceNode*> devices = doc.AddDevices(rows, kEnsureVisible);
    std::vector<TNewService> services;
    for (size_t i = 0; i < devices.size(); ++i) {
        for (const std::string& type : servers.entries[i].types) {
            const auto has = [&](const CServiceNode* service) { return EqualsNoCase(service->Name(), type); };
            const bool queued = std::ranges::any_of(services, [&](const TNewService& service) {
                return service.device == devices[i] && EqualsNoCase(service.typeName, type);
            });
            if (!queued && !std::ranges::any_of(devices[i]->Services(), has))
                services.push_back({devices[i], type, {}});
        }
    }
    doc.AddServices(services);
    return static_cast<int>(devices.size());
}
