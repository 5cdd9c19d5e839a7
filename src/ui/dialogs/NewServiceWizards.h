#pragma once

#include "core/model/ProbePlugin.h"
#include "core/settings/Options.h"
#include "platform/QueuedCall.h"
#include "platform/StopSignal.h"

#include <QObject>

#include <optional>
#include <string>
#include <thread>
#include <vector>

class CDeviceNode;
class CServiceNode;
class CStationDoc;
class QWidget;

/// Asks every chosen type at once whether its service answers at one address, each on a thread of its own.
/// Results reach the owner as signals on the user-interface thread; Finished always follows, soon after Stop.
class CServiceDetection : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTimeout{3000};

    CServiceDetection(const std::string& address, TAlertOptions alerts);
    ~CServiceDetection() override;

    void Start(const std::vector<std::pair<int, const CProbePlugin*>>& rows);
    void Stop() { m_stop.Raise(); }
    bool IsRunning() const { return m_running; }

signals:
    /// `answered` is empty when the check failed, as when the probe threw.
    void Detected(int row, std::optional<bool> answered);
    void Finished();

private:
    void Deliver();

    std::string m_address;
    std::string m_settings;
    CStopSignal m_stop;
    std::mutex m_mutex;
    std::vector<std::pair<int, std::optional<bool>>> m_results; ///< handed over under the mutex
    int m_left = 0;
    CQueuedCall m_deliver{[this] { Deliver(); }};
    bool m_running = false;
    std::vector<std::jthread> m_threads;
};

/// Tries every type that offers detection on the server; returns the types to add.
std::optional<std::vector<std::string>> RunServiceDetectionWizard(CStationDoc& doc, const CDeviceNode& device,
                                                                  QWidget* parent);

/// Chooses one type, and opens its sheet for a new service of the server; the service when it was stored.
CServiceNode* RunNewServiceWizard(CStationDoc& doc, CDeviceNode& device, QWidget* parent);
