#pragma once

#include "platform/StopSignal.h"

#include <QCoreApplication>
#include <QDialog>

#include <mutex>
#include <thread>

class CQueuedCall;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;

/// Sends an echo request to a host once a second and lists each answer with its round-trip time, until the
/// user stops it. The requests run on a thread of their own, so the window never waits for a silent host.
class CPingWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PingUtil)

public:
    explicit CPingWindow(QWidget* parent = nullptr);
    ~CPingWindow() override;

    /// The program's name, which its title shows.
    static QString Title();

    void Start();
    void Stop();
    bool IsRunning() const { return m_pinger.joinable(); }

private:
    void Ping(const std::string& host, size_t dataSize);
    void Report(QString line);
    void ShowReports();
    void ShowRunning(bool running);

    QComboBox* m_host;
    QSpinBox* m_size;
    QPushButton* m_start;
    QPushButton* m_stop;
    QListWidget* m_replies;

    CStopSignal m_stopSignal;
    std::jthread m_pinger;
    std::mutex m_lock;
    QStringList m_reports; ///< guarded by m_lock
    std::unique_ptr<CQueuedCall> m_showReports;
};
