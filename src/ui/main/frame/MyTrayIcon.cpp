#include "ui/main/frame/MyTrayIcon.h"

#include "base/Text.h"
#include "core/engine/MonitorEngine.h"
#include "platform/Language.h"
#include "platform/Profile.h"
#include "ui/main/commands/Commands.h"
#include "widgets/Pictures.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kTimeBetweenBalloons = 60'480ms;
constexpr int kBalloonMs = 10'000;
constexpr const char* kPictures[] = {"tray/idle", "tray/normal", "tray/failing"};

} // namespace

CMyTrayIcon::CMyTrayIcon(const CStationDoc& doc, const CMonitorEngine& engine, const CCommands& commands,
                         const CClock& clock)
    : QSystemTrayIcon(Picture(kPictures[0])), m_doc(doc), m_engine(engine), m_clock(clock) {
    using enum Command;
    commands.AddSections(m_menu, {{ToggleWindow},
                                  {StartMonitoring, StopMonitoring},
                                  {ReportWizard, ReportScheduling, NotificationSettings, DeleteLog},
                                  {Options, HelpTopics},
                                  {Exit}});
    if (IsKorean())
        m_menu.insertAction(commands.Action(NotificationSettings), commands.Action(HtmlViews));
    m_menu.setDefaultAction(commands.Action(ToggleWindow));
    setContextMenu(&m_menu);
    setToolTip(kStationProfile);

    // Most trays on Linux never report a double click.
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        if (reason == Trigger)
            m_menu.defaultAction()->trigger();
    });
    connect(&doc, &CStationDoc::MonitoringStarted, this, [this] { m_lastBalloon.reset(); });
    connect(&doc, &CStationDoc::MonitoringStopped, this, [this] { Show(State::Idle); });
    connect(&doc, &CStationDoc::CycleEnded, this, &CMyTrayIcon::OnCycleEnded);
    connect(&doc, &CStationDoc::PollResultApplied, this,
            [this] { Show(m_engine.FailingCount() > 0 ? State::Failing : State::Normal); });
    connect(this, &CMyTrayIcon::BalloonRaised, this,
            [this](const QString& text) { showMessage(kStationProfile, text, Critical, kBalloonMs); });
}

void CMyTrayIcon::Show(State state) {
    if (std::exchange(m_state, state) != state)
        setIcon(Picture(kPictures[static_cast<int>(state)]));
}

void CMyTrayIcon::OnCycleEnded(int failingServices) {
    const bool tooSoon = m_lastBalloon && m_clock.Steady() - *m_lastBalloon <= kTimeBetweenBalloons;
    if (tooSoon || !m_doc.Env().Options()->Has(kTrayBalloon) || m_engine.FailingCount() <= 0)
        return;
    m_lastBalloon = m_clock.Steady();
    emit BalloonRaised(Fill(tr("  %1 or more services are in the error state."), failingServices));
}
