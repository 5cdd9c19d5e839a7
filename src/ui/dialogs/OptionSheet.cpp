#include "ui/dialogs/OptionSheet.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "ui/common/Colors.h"
#include "widgets/Messages.h"
#include "widgets/Sheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxPath = 260;
int lastPage = 0;

/// A button that shows a colour stored as 0xBBGGRR and lets the user choose another.
QPushButton* BindColour(const char* name, int& value) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    const auto paint = [button, &value] {
        QPixmap swatch(40, 14);
        swatch.fill(ColorFromBgr(value));
        button->setIcon(swatch);
        button->setIconSize(swatch.size());
    };
    paint();
    QObject::connect(button, &QPushButton::clicked, button, [button, &value, paint] {
        const QColor chosen = QColorDialog::getColor(ColorFromBgr(value), button->window());
        if (chosen.isValid()) {
            value = ToBgr(chosen);
            paint();
        }
    });
    return button;
}

/// The marks that a report draws on its failed polls, in the order of their stored numbers from 1.
const std::array<const char*, 9> kErrorSymbols = {"SquareSymbol",        "DiamondSymbol",      "TriangleSymbol",
                                                  "RightTriangleSymbol", "LeftTriangleSymbol", "InvertedTriangleSymbol",
                                                  "CircleSymbol",        "CrossSymbol",        "Cross2Symbol"};

/// The image of an error symbol, 14 pixels wide.
QIcon ErrorSymbolIcon(size_t symbol) {
    QPixmap image(14, 14);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
    painter.setBrush(QColor(0xE0, 0x40, 0x40));
    const auto polygon = [&](std::initializer_list<QPointF> points) { painter.drawPolygon(QPolygonF(points)); };
    switch (symbol) {
    case 0:
        painter.drawRect(QRectF(2, 2, 10, 10));
        break;
    case 1:
        polygon({{7, 1}, {13, 7}, {7, 13}, {1, 7}});
        break;
    case 2:
        polygon({{7, 1.5}, {13, 12.5}, {1, 12.5}});
        break;
    case 3:
        polygon({{1.5, 1}, {12.5, 7}, {1.5, 13}});
        break;
    case 4:
        polygon({{12.5, 1}, {1.5, 7}, {12.5, 13}});
        break;
    case 5:
        polygon({{1, 1.5}, {13, 1.5}, {7, 12.5}});
        break;
    case 6:
        painter.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        break;
    case 7:
        painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.5));
        painter.drawLine(QPointF(7, 1), QPointF(7, 13));
        painter.drawLine(QPointF(1, 7), QPointF(13, 7));
        break;
    default:
        painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.5));
        painter.drawLine(QPointF(2, 2), QPointF(12, 12));
        painter.drawLine(QPointF(12, 2), QPointF(2, 12));
        break;
    }
    return image;
}

/// An edit for a folder or a file, with "..." beside it.
QWidget* BindPath(const char* name, std::string& value, bool folder, const QString& filter = {}) {
    QLineEdit* edit = BindText(name, value, kMaxPath);
    QPushButton* browse = MakeButton((std::string(name) + "Browse").c_str(), "...", [edit, folder, filter] {
        const QString chosen = folder ? QFileDialog::getExistingDirectory(edit->window(), {}, edit->text())
                                      : QFileDialog::getOpenFileName(edit->window(), {}, edit->text(), filter);
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    browse->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return SideBySide({edit, browse});
}

class CMonitoringPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditOption1)

public:
    explicit CMonitoringPage(TOptions& options)
        : CSheetPage(tr("Monitoring"), {"option_monitoring.htm"}), m_options(options) {
        AddRow(tr("Poll Interval (min)"), BindNumber("interval", options.monitor_interval, 1, 60));
        AddRow(tr("Poll Timeout (sec)"), BindNumber("timeout", options.monitor_timeout, 1, 60));
        m_threshold = AddRow(tr("RTT threshold (1/1000sec)"),
                             BindNumber("rttThreshold", options.monitor_rttthreshold, 0, 60'000));
    }

    bool OnApply() override {
        if (m_options.monitor_rttthreshold <= m_options.monitor_timeout * 1000)
            return true;
        Refuse(tr("RTT(Round-Trip Time) threshold value must be smaller than Poll Timeout."), m_threshold);
        m_threshold->selectAll();
        return false;
    }

private:
    TOptions& m_options;
    QSpinBox* m_threshold;
};

class CAlertPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditOption2)

public:
    explicit CAlertPage(TOptions& options) : CSheetPage(tr("Alert"), {"option_alert.htm"}), m_options(options) {
        const int bits = options.alert_condition;
        m_every = bits & kAlertOnEveryFailure;
        m_recent = bits & kAlertOnRecentFailures;
        m_sequence = bits & kAlertOnFailSequence;
        m_recovery = bits & kAlertOnRecovery;
        QCheckBox* every = AddRow(BindCheck("everyFailure", tr("DOWN alert (every failure)"), m_every));
        QCheckBox* recent = AddRow(
            BindCheck("recentFailures", tr("DOWN alert after service was down N times out of recent M"), m_recent));
        QSpinBox* n = AddRow(tr("N"), BindNumber("recentFail", options.alert_recentfail, 1, 32));
        QSpinBox* m = AddRow(tr("M"), BindNumber("recentResult", options.alert_recentresult, 1, 32));
        QCheckBox* sequence =
            AddRow(BindCheck("failSequence", tr("DOWN alert after service was down K times continuously"), m_sequence));
        QSpinBox* k = AddRow(tr("K"), BindNumber("sequence", options.alert_failsequence, 0, 32));
        AddRow(BindCheck("recovery", tr("UP alert (recovery)"), m_recovery));
        m_interval = AddRow(tr("Interval"), new QComboBox);
        m_interval->setObjectName("alertInterval");
        for (const auto& [text, minutes] : Intervals())
            m_interval->addItem(text, minutes);
        m_interval->setCurrentIndex(m_interval->findData(options.alert_interval));
        EnableWith(recent, {n, m});
        EnableWith(sequence, {k});

        // Every failure already contains the counting conditions.
        const auto exclusive = [this, every, recent, sequence](QCheckBox* changed) {
            const bool clash = every->isChecked() && (recent->isChecked() || sequence->isChecked());
            if (!clash)
                return;
            ShowInformation(this, tr("You must not select [DOWN alert] with the others simultaneously.\nCondition "
                                     "[DOWN alert] contains the others."));
            if (changed == every) {
                recent->setChecked(false);
                sequence->setChecked(false);
            } else {
                every->setChecked(false);
            }
        };
        for (QCheckBox* box : {every, recent, sequence})
            connect(box, &QCheckBox::clicked, this, [exclusive, box] { exclusive(box); });
    }

    bool OnApply() override {
        if (!m_every && !m_recent && !m_sequence)
            return Refuse(tr("You must select one or more out of Alert conditions."));
        m_options.alert_condition = (m_every ? kAlertOnEveryFailure : 0) | (m_recent ? kAlertOnRecentFailures : 0) |
                                    (m_sequence ? kAlertOnFailSequence : 0) | (m_recovery ? kAlertOnRecovery : 0);
        if (m_interval->currentIndex() >= 0)
            m_options.alert_interval = m_interval->currentData().toInt();
        return true;
    }

    static std::vector<std::pair<QString, int>> Intervals() {
        return {{tr("Alert when detects DOWN"), 0},
                {tr("Alert at 30 minutes interval"), 30},
                {tr("Alert at an hour interval"), 60},
                {tr("Alert at 6 hour interval"), 360},
                {tr("Alert only once"), kAlertOnlyOnce}};
    }

private:
    TOptions& m_options;
    bool m_every, m_recent, m_sequence, m_recovery;
    QComboBox* m_interval;
};

class CLoggingPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditOption7)

public:
    CLoggingPage(TOptions& options, bool monitoring)
        : CSheetPage(tr("Logging"), {"option_logging.htm"}), m_options(options) {
        QWidget* folder = AddRow(tr("Logging folder"), BindPath("logFolder", options.logging_savefolder, true));
        AddRow(tr("Archive for ... days"), BindNumber("archiveDays", options.logging_archiveday, 10, 90));
        AddRadios("oldLogs", {tr("&Delete"), tr("Backup")}, options.logging_backupflag);
        QWidget* backup = AddRow(tr("Backup folder"), BindPath("backupFolder", options.logging_backupfolder, true));
        // The writer holds the folder while monitoring runs.
        folder->setEnabled(!monitoring);
        backup->setEnabled(!monitoring);
    }

    bool OnApply() override {
        if (Trim(m_options.logging_savefolder).empty())
            return Refuse(tr("Logging folder is required."), findChild<QLineEdit*>("logFolder"));
        if (m_options.logging_backupflag == kMoveOldLogs && Trim(m_options.logging_backupfolder).empty())
            return Refuse(tr("Backup folder is required."), findChild<QLineEdit*>("backupFolder"));
        return true;
    }

private:
    TOptions& m_options;
};

class CGraphPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditOption3)

public:
    explicit CGraphPage(TOptions& options) : CSheetPage(tr("Graph"), {"option_graph.htm"}) {
        AddRow(tr("Width"), BindNumber("width", options.graph_width, 130, 200));
        AddRow(tr("Height"), BindNumber("height", options.graph_height, 120, 200));
        AddRow(tr("RTT line"), BindColour("lineColour", options.graph_linecolor));
        AddRow(tr("Inside of RTT"), BindColour("lineBackColour", options.graph_linebackcolor));
        AddRow(tr("Background"), BindColour("backColour", options.graph_backcolor));
        AddRow(tr("Title"), BindColour("titleColour", options.graph_titlecolor));
    }
};

class CReportPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditOption5)

public:
    explicit CReportPage(TOptions& options)
        : CSheetPage(tr("Report"), {"option_report.htm"}),
          m_options(options),
          m_colours{SwapRedAndBlue(options.report_chartcolor), SwapRedAndBlue(options.report_plotareacolor),
                    SwapRedAndBlue(options.report_yaxiscolor), SwapRedAndBlue(options.report_textcolor)} {
        AddRow(tr("Folder for report files"), BindPath("reportFolder", options.report_savefolder, true));
        AddRow(tr("Word template file"),
               BindPath("wordTemplate", options.report_wordtemp, false, tr("Word template(*.doc)")));
        AddRow(tr("PowerPoint template file"),
               BindPath("pptTemplate", options.report_ppttemp, false, tr("PowerPoint template(*.pot)")));
        AddRow(tr("Background"), BindColour("chartColour", m_colours[0]));
        AddRow(tr("Plot area"), BindColour("plotAreaColour", m_colours[1]));
        AddRow(tr("RTT line"), BindColour("yAxisColour", m_colours[2]));
        AddRow(tr("Text"), BindColour("textColour", m_colours[3]));
        m_symbol = AddRow(tr("Error symbol"), new QComboBox);
        m_symbol->setObjectName("symbol");
        for (size_t i = 0; i < kErrorSymbols.size(); ++i)
            m_symbol->addItem(ErrorSymbolIcon(i), kErrorSymbols[i]);
        m_symbol->setCurrentIndex(
            options.report_symbolidx >= 1 && options.report_symbolidx <= 9 ? options.report_symbolidx - 1 : -1);
        AddRow(tr("Symbol size"), BindNumber("symbolSize", options.report_symbolsize, 5, 15));
    }

    bool OnApply() override {
        const std::tuple<const std::string&, const char*, QString> required[] = {
            {m_options.report_savefolder, "reportFolder", tr("Report folder is required.")},
            {m_options.report_wordtemp, "wordTemplate", tr("Word template file is required.")},
            {m_options.report_ppttemp, "pptTemplate", tr("Powerpoint template file is required.")},
        };
        for (const auto& [value, name, reason] : required) {
            if (Trim(value).empty())
                return Refuse(reason, findChild<QLineEdit*>(name));
        }
        if (m_symbol->currentIndex() >= 0)
            m_options.report_symbolidx = m_symbol->currentIndex() + 1;
        m_options.report_chartcolor = SwapRedAndBlue(m_colours[0]);
        m_options.report_plotareacolor = SwapRedAndBlue(m_colours[1]);
        m_options.report_yaxiscolor = SwapRedAndBlue(m_colours[2]);
        m_options.report_textcolor = SwapRedAndBlue(m_colours[3]);
        return true;
    }

private:
    TOptions& m_options;
    std::array<int, 4> m_colours;
    QComboBox* m_symbol;
};

class CDisplayPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditOption4)

public:
    explicit CDisplayPage(TOptions& options) : CSheetPage(tr("Display"), {"option_display.htm"}) {
        AddRow(tr("Server in Workspace"),
               BindChoice("style1", {tr("Server Name (IP)"), tr("Server Name"), tr("IP")}, options.title_style1));
        AddRow(tr("Service in Workspace"),
               BindChoice("style2", {tr("Service Type/Service Name"), tr("Service Type"), tr("Service Name")},
                          options.title_style2));
        AddRow(tr("Server in Icon window"),
               BindChoice("style3", {tr("Server Name"), tr("IP"), tr("ServerGroup/Server Name"), tr("ServerGroup/IP")},
                          options.title_style3));
        AddRow(tr("Service in Icon window"), BindChoice("style4",
                                                        {tr("Service Name"), tr("Server Name/Service Name"),
                                                         tr("Server Name"), tr("IP/Service Name"), tr("IP")},
                                                        options.title_style4));
        AddRow(tr("Service in Graph window"),
               BindChoice("style5",
                          {tr("Service Name"), tr("Server Name/Service Name"), tr("Server Name/Service Type"),
                           tr("IP/Service Name"), tr("IP/Service Type")},
                          options.title_style5));
    }
};

class CActionsPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditOption6)

public:
    explicit CActionsPage(TOptions& options) : CSheetPage(tr("Actions"), {"option_action.htm"}), m_options(options) {
        const std::pair<EtcFlag, QString> flags[] = {
            {kTrayBalloon, tr("Show a balloon with a summary of status over the tray icon.")},
            {kResultBalloons, tr("Show balloon tips with a monitoring result.(Icon window)")},
            {kBlinkErrorIcons, tr("Allow icons in the error state to blink.(Icon window)")},
            {kMinimizeOnStart, tr("Minimize the window when it starts monitoring.")},
            {kHideWhenMinimized, tr("Hide the window when it is minimized.")},
            {kLogFollowsSelection, tr("Refresh Log window when selected item is changed. (Network window)")},
            {kMonitorAtLaunch, tr("Starts monitoring when it begins running.")},
        };
        for (size_t i = 0; i < std::size(flags); ++i) {
            m_checks[i] = options.Has(flags[i].first);
            m_flags[i] = flags[i].first;
            AddRow(BindCheck(("flag" + std::to_string(i)).c_str(), flags[i].second, m_checks[i]));
        }
    }

    bool OnApply() override {
        m_options.etc_flags = 0;
        for (size_t i = 0; i < m_flags.size(); ++i)
            m_options.etc_flags |= m_checks[i] ? m_flags[i] : 0;
        return true;
    }

private:
    TOptions& m_options;
    std::array<bool, 7> m_checks{};
    std::array<EtcFlag, 7> m_flags{};
};

class COptionSheet final : public CSheet {
    Q_DECLARE_TR_FUNCTIONS(CEditOptionSheet)

public:
    COptionSheet(CStationDoc& doc, QWidget* parent)
        : CSheet(tr("Program options"), parent), m_env(doc.Env()), m_before(*m_env.Options()), m_options(m_before) {
        setObjectName("optionSheet");
        AddPage<CMonitoringPage>(m_options);
        AddPage<CAlertPage>(m_options);
        AddPage<CLoggingPage>(m_options, doc.IsMonitoring());
        AddPage<CGraphPage>(m_options);
        AddPage<CReportPage>(m_options);
        AddPage<CDisplayPage>(m_options);
        AddPage<CActionsPage>(m_options);
    }

    const TOptions& Before() const { return m_before; }
    const TOptions& After() const { return m_options; }

protected:
    /// Stores each group that has changed; one that fails has told the user and keeps the sheet open.
    bool Commit() override {
        const TOptions& a = m_before;
        const TOptions& b = m_options;
        const auto monitor = [](const TOptions& o) {
            return std::tie(o.monitor_interval, o.monitor_timeout, o.monitor_rttthreshold);
        };
        const auto alert = [](const TOptions& o) {
            return std::tie(o.alert_condition, o.alert_interval, o.alert_recentresult, o.alert_recentfail,
                            o.alert_failsequence);
        };
        const auto logging = [](const TOptions& o) {
            return std::tie(o.logging_archiveday, o.logging_savefolder, o.logging_backupfolder, o.logging_backupflag);
        };
        const auto graph = [](const TOptions& o) {
            return std::tie(o.graph_width, o.graph_height, o.graph_linecolor, o.graph_linebackcolor, o.graph_backcolor,
                            o.graph_titlecolor);
        };
        const auto report = [](const TOptions& o) {
            return std::tie(o.report_chartcolor, o.report_plotareacolor, o.report_yaxiscolor, o.report_textcolor,
                            o.report_symbolidx, o.report_symbolsize, o.report_ppttemp, o.report_wordtemp,
                            o.report_savefolder);
        };
        const auto titles = [](const TOptions& o) {
            return std::tie(o.title_style1, o.title_style2, o.title_style3, o.title_style4, o.title_style5);
        };
        bool stored = true;
        if (monitor(a) != monitor(b))
            stored &= m_env.SetMonitorDefaults(b);
        if (alert(a) != alert(b))
            stored &= m_env.SetAlertDefaults(b);
        if (logging(a) != logging(b))
            stored &= m_env.SetLoggingSettings(b);
        if (graph(a) != graph(b))
            stored &= m_env.SetGraphSettings(b);
        if (report(a) != report(b))
            stored &= m_env.SetReportSettings(b);
        if (titles(a) != titles(b))
            stored &= m_env.SetTitleStyles(b);
        if (a.etc_flags != b.etc_flags)
            stored &= m_env.SetEtcFlags(b.etc_flags);
        if (stored)
            return true;
        m_before = *m_env.Options(); // what was stored stays so
        return false;
    }

private:
    CAppEnv& m_env;
    TOptions m_before;
    TOptions m_options;
};

/// Two folders are one when their canonical paths are equal, with case.
bool SameFolder(const fs::path& one, const fs::path& other) {
    const auto canonical = [](const fs::path& folder) {
        std::error_code error;
        fs::path path = fs::weakly_canonical(folder, error);
        return path.has_filename() ? path : path.parent_path(); // "log/" is "log"
    };
    return canonical(one) == canonical(other);
}

} // namespace

bool RunOptionSheet(CStationDoc& doc, int page, QWidget* parent,
                    const std::function<void(const std::filesystem::path& previous)>& logFolderMoved) {
    COptionSheet sheet(doc, parent);
    const fs::path previous = doc.Env().Options()->logging_savefolder;
    sheet.SelectPage(page >= 0 ? page : lastPage);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    lastPage = sheet.findChild<QTabWidget*>()->currentIndex();
    if (!accepted)
        return false;
    const fs::path now = doc.Env().Options()->logging_savefolder;
    if (!SameFolder(previous, now) && logFolderMoved)
        logFolderMoved(previous);
    doc.RefreshAllViews();
    return true;
}
