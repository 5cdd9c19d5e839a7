#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmievent/WmiEventService.h"
#include "widgets/Form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxLogFileLength = 64;
constexpr int kMaxSourcesLength = 256;
constexpr int kMaxMatchLength = 128;
const THelpTopic kTopic{"svc_windows event.htm#adv"};

/// The five type checks of a set of criteria. They edit a copy of the bits, which Bits() gives back.
class CTypeChecks {
    Q_DECLARE_TR_FUNCTIONS(WmiEventProbe)

public:
    explicit CTypeChecks(int bits) {
        for (size_t i = 0; i < kBits.size(); ++i)
            m_checked[i] = bits & kBits[i];
    }

    void AddTo(CForm& form, const char* prefix) {
        const QString texts[] = {tr("Error"), tr("Warning"), tr("Information"), tr("Success audit"),
                                 tr("Failure audit")};
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        for (size_t i = 0; i < kBits.size(); ++i) {
            m_names[i] = std::string(prefix) + std::to_string(kBits[i]);
            m_boxes[i] = BindCheck(m_names[i].c_str(), texts[i], m_checked[i]);
            layout->addWidget(m_boxes[i]);
        }
        form.AddRow(tr("Event type :"), column);
    }

    int Bits() const {
        int bits = 0;
        for (size_t i = 0; i < kBits.size(); ++i)
            bits |= m_checked[i] ? kBits[i] : 0;
        return bits;
    }

    QCheckBox* First() const { return m_boxes[0]; }

private:
    static constexpr std::array<int, 5> kBits{kEventError, kEventWarning, kEventInformation, kEventSuccessAudit,
                                              kEventFailureAudit};
    bool m_checked[5] = {};
    std::string m_names[5];
    QCheckBox* m_boxes[5] = {};
};

/// The criteria of the events that are ignored although they count; no type is allowed.
class CIgnoreCriteriaDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(WmiEventProbe)

public:
    CIgnoreCriteriaDlg(QWidget* parent, TEventCriteria criteria)
        : QDialog(parent), m_criteria(std::move(criteria)), m_types(m_criteria.types) {
        setObjectName("ignoreCriteria");
        setWindowTitle(tr("Criteria of Ignorance"));
        auto* form = new CForm;
        form->AddGroup(tr("Criteria of Ignorance"),
                       tr("An event is ignored when its source holds one of these texts (* for every source), its "
                          "type is checked, and the pattern is empty or matches its description."));
        form->AddRow(tr("Event source :"), BindText("ignoreSources", m_criteria.sources, kMaxSourcesLength));
        m_types.AddTo(*form, "ignoreType");
        form->AddRow(tr("Match string :"), BindText("ignoreMatch", m_criteria.match, kMaxMatchLength));
        auto* buttons = MakeDialogButtons(this, [] { return kTopic; });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(form);
        layout->addWidget(buttons);
    }

    TEventCriteria Criteria() const { return {m_criteria.sources, m_types.Bits(), m_criteria.match}; }

private:
    TEventCriteria m_criteria;
    CTypeChecks m_types;
};

class CPageWmiEvent : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(WmiEventProbe)

public:
    explicit CPageWmiEvent(TWmiEventSettings& settings)
        : CProbePage(tr("Event"), kTopic), m_settings(settings), m_types(settings.wanted.types) {
        AddGroup(tr("Event"), tr("The service fails at each event of the log that comes from one of the sources "
                                 "(comma-separated, or * for every source), has one of the checked types and whose "
                                 "description matches the pattern, if one is given."));
        m_logFile = AddRow(tr("Event log file :"), BindText("logFile", settings.logFile, kMaxLogFileLength));
        m_sources = AddRow(tr("Event source :"), BindText("sources", settings.wanted.sources, kMaxSourcesLength));
        m_types.AddTo(*this, "type");
        AddRow(tr("Match string :"), BindText("match", settings.wanted.match, kMaxMatchLength));
        AddRow(MakeButton("ignore", tr("Criteria of ignorance"), [this] {
            CIgnoreCriteriaDlg dialog(this, m_settings.ignored);
            if (dialog.exec() == QDialog::Accepted)
                m_settings.ignored = dialog.Criteria();
        }));
    }

    bool OnApply() override {
        if (m_settings.logFile.empty())
            return Refuse(tr("Event log file is required."), m_logFile);
        if (m_settings.wanted.sources.empty())
            return Refuse(tr("Event source is required."), m_sources);
        m_settings.wanted.types = m_types.Bits();
        if (m_settings.wanted.types == 0)
            return Refuse(tr("Event type is required."), m_types.First());
        return true;
    }

private:
    TWmiEventSettings& m_settings;
    CTypeChecks m_types;
    QLineEdit* m_logFile;
    QLineEdit* m_sources;
};

} // namespace

void CWmiEventService::AddPages(CSheet& sheet, TWmiEventSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows event.htm#basic"});
    sheet.AddPage<CPageWmiEvent>(draft);
}
