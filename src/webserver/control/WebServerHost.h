#pragma once

#include "platform/Folders.h"
#include "webserver/control/HostProtocol.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>

struct TWebHostSettings {
    std::string address = kAnyAddress;
    int port = 0;
    std::filesystem::path rootFolder;
    std::string defaultDocument;
};

enum class TWebHostStart { AlreadyRunning, Started, Failed, NoVerdict };

/// Starts and stops the program `webhost`, which outlives this object and the station. Nothing here waits:
/// each request is answered later, from the event loop, by one signal. A new request takes the place of one
/// that is still open, and so does the end of this object.
class CWebServerHost : public QObject {
    Q_OBJECT

public:
    explicit CWebServerHost(QObject* parent = nullptr, std::filesystem::path program = ProgramFolder() / "webhost",
                            std::chrono::milliseconds patience = std::chrono::seconds(10));

    static bool IsRunning();

    /// Copies "web.css" and the files of "images" over those of the new root. Failures are passed over.
    static void CopyWebFiles(const std::filesystem::path& oldRoot, const std::filesystem::path& newRoot);

    void Start(const TWebHostSettings& settings);

    /// Starts a host once the running one, if any, has ended. One that does not end is TWebHostStart::Failed.
    void Restart(const TWebHostSettings& settings);

    void Stop();

signals:
    void StartFinished(TWebHostStart outcome);

    /// `stopped` says that no host runs now.
    void StopFinished(bool stopped);

private:
    using Done = std::function<void(bool happened)>;

    void EndHost(Done done);
    bool Launch(std::vector<std::string> arguments) const;
    void Report(TWebHostStart outcome);
    void Await(std::function<bool()> condition, Done done);

    std::filesystem::path m_program;
    std::chrono::milliseconds m_patience;
    QTimer m_timer;
};
