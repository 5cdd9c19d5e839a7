#include "ui/dialogs/NewServiceWizards.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "ui/common/WaitCursor.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Wizard.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

enum Column : int { kNameColumn, kStatusColumn };

class CDetectionPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CNewService2)

public:
    CDetectionPage(CStationDoc& doc, const CDeviceNode& device)
        : CWizardPage(tr("Select Services to add"), tr("Check status and select Services to add.")),
          m_detection(device.Address(), *doc.Env().Options()),
          m_list(new QTreeWidget),
          m_bar(new QProgressBar),
          m_text(new QLabel),
          m_stop(MakeButton("stop", tr("Stop"), [this] {
              m_detection.Stop();
              m_stop->setEnabled(false);
          })) {
        m_list->setObjectName("types");
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({tr("Name"), tr("Status")});
        m_list->header()->resizeSection(kNameColumn, 140);
        for (const auto& plugin : doc.Plugins().Plugins()) {
            if (!plugin->Info().detectable)
                continue;
            const auto has = [&](const CServiceNode* service) {
                return EqualsNoCase(service->Name(), plugin->TypeName());
            };
            const bool added = std::ranges::any_of(device.Services(), has);
            auto* item =
                new QTreeWidgetItem(m_list, {ToQString(plugin->TypeName()), added ? tr("! Already added.") : ""});
            item->setCheckState(kNameColumn, added ? Qt::Unchecked : Qt::Checked);
            m_plugins.push_back(plugin.get());
        }
        m_text->setObjectName("progressText");
        m_bar->setRange(0, static_cast<int>(CServiceDetection::kTimeout.count() / kStep.count()));
        Form().AddRow(m_list);
        Form().AddRow(m_text);
        Form().AddRow(SideBySide({m_bar, m_stop}));
        connect(&m_detection, &CServiceDetection::Detected, this, &CDetectionPage::Show);
        connect(&m_detection, &CServiceDetection::Finished, this, &CDetectionPage::Finish);
        connect(&m_ticker, &QTimer::timeout, this, &CDetectionPage::Tick);
    }

    void initializePage() override {
        std::vector<std::pair<int, const CProbePlugin*>> rows;
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (m_list->topLevelItem(i)->checkState(kNameColumn) == Qt::Checked)
                rows.emplace_back(i, m_plugins[i]);
        }
        m_left = static_cast<int>(rows.size());
        m_budget = CServiceDetection::kTimeout;
        m_bar->setValue(0);
        SetDetecting(true);
        m_detection.Start(rows);
        m_ticker.start(kStep);
        Tick();
    }

    bool isComplete() const override { return !m_detection.IsRunning(); }

    /// Stops the detection and returns when it has finished.
    void StopAndWait() {
        if (!m_detection.IsRunning())
            return;
        const CWaitCursor wait;
        m_detection.Stop();
        while (m_detection.IsRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::vector<std::string> Chosen() const {
        std::vector<std::string> types;
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (m_list->topLevelItem(i)->checkState(kNameColumn) == Qt::Checked)
                types.push_back(m_list->topLevelItem(i)->text(kNameColumn).toStdString());
        }
        return types;
    }

private:
    static constexpr std::chrono::milliseconds kStep{200};

    /// A row whose check failed stays without a status, and unchecked: nothing was found there.
    void Show(int row, std::optional<bool> answered) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        --m_left;
        item->setCheckState(kNameColumn, answered.value_or(false) ? Qt::Checked : Qt::Unchecked);
        if (answered)
            item->setText(kStatusColumn, *answered ? tr("+ Available") : tr("- No response"));
    }

    void Tick() {
        m_budget -= kStep;
        m_bar->setValue(m_bar->value() + 1);
        const auto seconds = static_cast<int>((m_budget.count() - 1) / 1000 + 1);
        m_text->setText(m_budget.count() > 0 ? ::Fill(tr("Time left: %1(sec), Services left: %2"), seconds, m_left)
                                             : tr("Terminating..."));
    }

    void Finish() {
        m_ticker.stop();
        SetDetecting(false);
        emit completeChanged();
    }

    void SetDetecting(bool detecting) {
        m_bar->setVisible(detecting);
        m_text->setVisible(detecting);
        m_stop->setVisible(detecting);
        m_stop->setEnabled(detecting);
    }

    CServiceDetection m_detection;
    QTreeWidget* m_list;
    QProgressBar* m_bar;
    QLabel* m_text;
    QPushButton* m_stop;
    QTimer m_ticker;
    std::vector<const CProbePlugin*> m_plugins;
    int m_left = 0;
    std::chrono::milliseconds m_budget{};
};

class CDetectionWizard final : public CWizard {
public:
    CDetectionWizard(CStationDoc& doc, const CDeviceNode& device, QWidget* parent)
        : CWizard(QCoreApplication::translate("CNewService2", "Scan Services"), THelpTopic{"man_svcadddel.htm#auto"},
                  parent),
          m_page(new CDetectionPage(doc, device)) {
        setObjectName("detectionWizard");
        setPixmap(LogoPixmap, Picture("wizards/scan-services").pixmap(40));
        addPage(m_page);
    }

    std::vector<std::string> Chosen() const { return m_page->Chosen(); }

    void reject() override {
        m_page->StopAndWait();
        CWizard::reject();
    }

private:
    CDetectionPage* m_page;
};

class CTypePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CNewService1)

public:
    explicit CTypePage(const CProbePluginRegistry& plugins)
        : CWizardPage(tr("Add Service"), tr("Select Service to add.\nClick Add button and set properties.")),
          m_list(new QTreeWidget) {
        m_list->setObjectName("types");
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({tr("Name"), tr("Description")});
        m_list->header()->resizeSection(kNameColumn, 140);
        for (const auto& plugin : plugins.Plugins())
            new QTreeWidgetItem(m_list, {ToQString(plugin->TypeName()), ToQString(plugin->Info().description)});
        Form().AddRow(m_list);
        connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { wizard()->accept(); });
    }

    std::string Chosen() const {
        const QTreeWidgetItem* item = m_list->currentItem();
        return item && item->isSelected() ? item->text(kNameColumn).toStdString() : std::string();
    }

private:
    QTreeWidget* m_list;
};

} // namespace

CServiceDetection::CServiceDetection(const std::string& address, TAlertOptions alerts)
    : m_address(address), m_settings(DefaultServiceConfig(alerts, address)) {}

CServiceDetection::~CServiceDetection() {
    m_stop.Raise();
    m_threads.clear();
}

void CServiceDetection::Start(const std::vector<std::pair<int, const CProbePlugin*>>& rows) {
    m_threads.clear();
    m_stop.Reset();
    m_running = true;
    m_left = static_cast<int>(rows.size());
    if (rows.empty()) {
        m_deliver.Post();
        return;
    }
    for (const auto& entry : rows) {
        m_threads.emplace_back([this, row = entry.first, plugin = entry.second] {
            const CStopScope scope(m_stop);
            std::optional<bool> answered;
            try {
                const CPluginCallNote note = plugin->NoteCalls(m_address, PluginCall::LookingForServices);
                const auto service = plugin->CreateService(m_settings);
                if (service)
                    answered = service->Detect(kTimeout);
            } catch (...) {
                answered.reset(); // a probe that fails has found nothing
            }
            {
                const std::scoped_lock lock(m_mutex);
                m_results.emplace_back(row, answered);
            }
            m_deliver.Post();
        });
    }
}

void CServiceDetection::Deliver() {
    std::vector<std::pair<int, std::optional<bool>>> results;
    {
        const std::scoped_lock lock(m_mutex);
        results.swap(m_results);
    }
    for (const auto& [row, answered] : results) {
        --m_left;
        emit Detected(row, answered);
    }
    if (m_running && m_left == 0) {
        m_threads.clear();
        m_running = false;
        emit Finished();
    }
}

std::optional<std::vector<std::string>> RunServiceDetectionWizard(CStationDoc& doc, const CDeviceNode& device,
                                                                  QWidget* parent) {
    CDetectionWizard wizard(doc, device, parent);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    return wizard.Chosen();
}

CServiceNode* RunNewServiceWizard(CStationDoc& doc, CDeviceNode& device, QWidget* parent) {
    CWizard wizard(QCoreApplication::translate("CNewService1", "New Service"), THelpTopic{"man_svcadddel.htm#new"},
                   parent);
    wizard.setObjectName("newServiceWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/new-service").pixmap(40));
    auto* page = new CTypePage(doc.Plugins());
    wizard.addPage(page);
    wizard.setButtonText(QWizard::FinishButton, QCoreApplication::translate("CNewService1", "Add Service"));
    if (wizard.exec() != QDialog::Accepted)
        return nullptr;
    const CProbePlugin* plugin = doc.Plugins().Find(page->Chosen());
    if (!plugin)
        return nullptr;
    std::string settings;
    {
        const CPluginCallNote note = plugin->NoteCalls(device.NameOrAddress(), PluginCall::ShowingSettings);
        const std::shared_ptr<CExtService> object =
            plugin->CreateService(DefaultServiceConfig(*doc.Env().Options(), device.Address()));
        if (!object || !object->Configure(parent, doc.GetNotificationNames(), 0) || !object->IsModified())
            return nullptr;
        settings = object->GetConfig();
    }
    const CWaitCursor wait;
    try {
        return doc.AddService({&device, std::string(plugin->TypeName()), std::move(settings)}, kSelectItem);
    } catch (const std::exception& error) {
        ShowError(parent, ToQString(error.what()));
        return nullptr;
    }
}
