#include "ui/dialogs/ApplyAllWizard.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "platform/QueuedCall.h"
#include "ui/common/ServiceSelector.h"
#include "ui/dialogs/ServicesPage.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/ProgressDialog.h"
#include "widgets/Wizard.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <condition_variable>
#include <mutex>
#include <set>

namespace {

/// Targets stored as one transaction; small enough that Stop is heard at once.
constexpr size_t kSlice = 250;

QString IntervalText(int minutes) {
    const std::pair<int, const char*> texts[] = {
        {0, QT_TRANSLATE_NOOP("TCommonTexts", "Alert when detects DOWN")},
        {30, QT_TRANSLATE_NOOP("TCommonTexts", "Alert at 30 minutes interval")},
        {60, QT_TRANSLATE_NOOP("TCommonTexts", "Alert at an hour interval")},
        {360, QT_TRANSLATE_NOOP("TCommonTexts", "Alert at 6 hour interval")},
        {kAlertOnlyOnce, QT_TRANSLATE_NOOP("TCommonTexts", "Alert only once")},
    };
    for (const auto& [value, text] : texts) {
        if (value == minutes)
            return QCoreApplication::translate("TCommonTexts", text);
    }
    return {};
}

class CPropertiesPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CApplyAllPage1)

public:
    explicit CPropertiesPage(const TCommonTexts& texts)
        : CWizardPage(tr("Select property items to copy"),
                      tr("Select property items to copy.\nYou can copy properties of [Monitoring] and [Alert] to the "
                         "other Services.")),
          m_list(new QTreeWidget) {
        m_list->setObjectName("properties");
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({tr("Property"), tr("Value")});
        m_list->header()->resizeSection(0, 160);
        const std::pair<QString, QString> rows[] = {
            {tr("Monitoring"), texts.monitoring},      {tr("Scheduling"), texts.schedule},
            {tr("Notifications"), texts.notification}, {tr("Alert condition"), texts.condition},
            {tr("Alert interval"), texts.interval},
        };
        for (const auto& [property, value] : rows) {
            auto* item = new QTreeWidgetItem(m_list, {property, value});
            item->setCheckState(0, Qt::Unchecked);
            item->setToolTip(1, PlainToolTip(value));
        }
        Form().AddRow(m_list);
        const auto checkAll = [this](Qt::CheckState state) {
            for (int i = 0; i < m_list->topLevelItemCount(); ++i)
                m_list->topLevelItem(i)->setCheckState(0, state);
        };
        Form().AddRow(SideBySide({MakeButton("selectAll", tr("&Select All"), [=] { checkAll(Qt::Checked); }),
                                  MakeButton("deselectAll", tr("&Deselect All"), [=] { checkAll(Qt::Unchecked); })}));
    }

    bool validatePage() override {
        const auto checked = [this](int row) { return m_list->topLevelItem(row)->checkState(0) == Qt::Checked; };
        m_groups = {checked(0), checked(1), checked(2), checked(3), checked(4)};
        if (m_groups.poll || m_groups.schedule || m_groups.notification || m_groups.condition || m_groups.interval)
            return true;
        ShowInformation(this, tr("Select one or more property items to copy."));
        return false;
    }

    TCommonGroups Groups() const { return m_groups; }

private:
    QTreeWidget* m_list;
    TCommonGroups m_groups;
};

} // namespace

TCommonTexts::TCommonTexts(const CExtService& source) {
    monitoring = source.IsEnabled() ? tr("Enabled") : tr("Disabled");
    const QString day = source.GetDayType() == 0 ? tr("Everyday") : ToQString(source.GetDayOfWeek());
    const QString time = source.GetTimeType() == 0
                             ? tr("All the time")
                             : ToQString(fmt::format("{:02}~{:02}", source.GetStartHour(), source.GetEndHour()));
    schedule = day + " / " + time;
    notification = ToQString(source.GetNotificationName());
    const int bits = source.GetAlertConditions();
    QStringList parts;
    if (bits & kAlertOnEveryFailure)
        parts << tr("DOWN alert");
    if (bits & kAlertOnRecentFailures)
        parts << Fill(tr("DOWN alert after Service was down (%1 of %2) times recently"), source.GetRecentFailures(),
                      source.GetRecentResults());
    if (bits & kAlertOnFailSequence)
        parts << Fill(tr("DOWN alert after Service was down %1 times sequentially"), source.GetFailSequence());
    if (bits & kAlertOnRecovery)
        parts << tr("UP alert");
    condition = parts.join(", ");
    interval = IntervalText(source.GetAlertInterval());
}

namespace {

/// Runs slices of work on the user-interface thread for a worker that waits for each. A slice that has not begun
/// when the worker gives up is withdrawn, so the worker never waits for a loop that has ended.
class CSliceHandOver {
public:
    using Slice = std::pair<size_t, size_t>;

    explicit CSliceHandOver(std::function<void(Slice)> run) : m_run(std::move(run)) {}

    /// Worker thread. False when the slice was withdrawn because the work was stopped.
    bool Run(Slice slice, const CProgress& progress) {
        std::unique_lock lock(m_mutex);
        m_slice = slice;
        m_begun = false;
        lock.unlock();
        m_call.Post();
        lock.lock();
        while (m_slice) {
            if (progress.IsStopped() && !m_begun) {
                m_slice.reset();
                return false;
            }
            m_done.wait_for(lock, std::chrono::milliseconds(50));
        }
        return true;
    }

private:
    void RunPending() {
        std::optional<Slice> slice;
        {
            const std::scoped_lock lock(m_mutex);
            slice = m_slice;
            m_begun = slice.has_value();
        }
        if (!slice)
            return;
        m_run(*slice);
        {
            const std::scoped_lock lock(m_mutex);
            m_slice.reset();
        }
        m_done.notify_all();
    }

    std::function<void(Slice)> m_run;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::optional<Slice> m_slice;
    bool m_begun = false;
    CQueuedCall m_call{[this] { RunPending(); }};
};

} // namespace

int ApplyCommonSettings(CStationDoc& doc, const std::string& sourceSettings, TCommonGroups groups,
                        std::span<CServiceNode* const> targets, QWidget* parent) {
    std::vector<int> ids;
    for (const CServiceNode* target : targets)
        ids.push_back(target->Id());
    int changed = 0;
    CProgress* shown = nullptr;
    // The model belongs to this thread, so the worker only paces the slices and reports their progress.
    CSliceHandOver handOver([&](CSliceHandOver::Slice range) {
        std::vector<CServiceNode*> slice;
        for (size_t i = range.first; i < range.second; ++i) {
            if (CServiceNode* service = doc.FindService(ids[i]))
                slice.push_back(service);
        }
        if (slice.empty())
            return;
        const CServiceNode& first = *slice.front();
        shown->SetText(Fill(TCommonTexts::tr("To : %1/%2/%3..."), first.Device().GroupName(),
                            first.Device().NameOrAddress(), first.GetDisplayName()));
        const auto apply = [&](CExtService& object) { object.ApplyCommonSettings(sourceSettings, groups); };
        if (doc.EditServices(slice, apply))
            changed += static_cast<int>(slice.size());
    });
    RunWithProgress(parent, TCommonTexts::tr("Copying properties..."), [&](CProgress& progress) {
        shown = &progress;
        for (size_t from = 0; from < ids.size() && !progress.IsStopped(); from += kSlice) {
            const size_t to = std::min(ids.size(), from + kSlice);
            if (!handOver.Run({from, to}, progress))
                break;
            progress.SetCount(static_cast<int64_t>(to), static_cast<int64_t>(ids.size()));
        }
    });
    return changed;
}

void RunApplyAllWizard(CStationDoc& doc, CServiceNode& source, QWidget* parent) {
    std::optional<TCommonTexts> texts;
    {
        const CPluginCallNote note = source.NoteCalls(PluginCall::ReadingSettings);
        if (const CExtService* object = source.GetUiInstance())
            texts.emplace(*object);
    }
    if (!texts)
        return;
    const std::string settings = source.ConfigText();

    CWizard wizard(
        TCommonTexts::tr("Apply Wizard"),
        [](int page) { return THelpTopic{QString("man_svcapplyall.htm#step%1").arg(page + 1)}; }, parent);
    wizard.setObjectName("applyAllWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/copy-properties").pixmap(40));
    auto* properties = new CPropertiesPage(*texts);
    auto* targets = new CServicesPage(
        doc, QCoreApplication::translate("CApplyAllPage2", "Select Services to which copy properties."));
    wizard.addPage(properties);
    wizard.addPage(targets);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const std::vector<CServiceNode*> chosen = targets->Selector().CheckedServices();
    ApplyCommonSettings(doc, settings, properties->Groups(), chosen, parent);
}
