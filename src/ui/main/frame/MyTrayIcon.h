#pragma once

#include "platform/Clock.h"

#include <QMenu>
#include <QSystemTrayIcon>

class CCommands;
class CMonitorEngine;
class CStationDoc;

/// Tells in the notification area whether monitoring runs and whether anything fails.
class CMyTrayIcon : public QSystemTrayIcon {
    Q_OBJECT

public:
    enum class State { Idle, Normal, Failing };

    CMyTrayIcon(const CStationDoc& doc, const CMonitorEngine& engine, const CCommands& commands, const CClock& clock);

    State GetState() const { return m_state; }

signals:
    void BalloonRaised(const QString& text);

private:
    void Show(State state);
    void OnCycleEnded(int failingServices);

    const CStationDoc& m_doc;
    const CMonitorEngine& m_engine;
    const CClock& m_clock;
    QMenu m_menu;
    State m_state = State::Idle;
    std::optional<CClock::SteadyTime> m_lastBalloon;
};
