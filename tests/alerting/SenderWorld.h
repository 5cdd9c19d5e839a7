#pragma once

#include "alerting/AlertSender.h"
#include "platform/Folders.h"
#include "support/ManualClock.h"

#include <string>
#include <vector>

/// Senders' surroundings on a temporary folder: an alert log, options that the test sets, a manual clock, and a
/// program folder whose vbsrun is a stand-in that records its arguments and answers what the test says.
class CSenderWorld {
public:
    CSenderWorld();

    TSenderContext Context();
    TOptions& Options() { return *m_options; }
    CManualClock& Clock() { return m_clock; }
    const std::filesystem::path& ProgramFolder() const { return m_program.Path(); }
    const std::filesystem::path& Folder() const { return m_data.Path(); }

    std::vector<TAlertLogRow> Rows() const { return m_log->LoadRecent(); }
    std::vector<std::string> RowTexts() const;
    std::vector<int> RowFlags() const;

    /// What the stand-in vbsrun prints, e.g. "Status=1\nMessage=sent\n".
    void SetScriptAnswer(const std::string& output, int exitCode = 0);

    /// The arguments of each run of vbsrun, or of the recorder, in order.
    std::vector<std::vector<std::string>> Runs() const { return RunsIn(m_program / "runs"); }

    /// A program that records its arguments as vbsrun does, into `folder`.
    std::filesystem::path WriteRecorder(const std::filesystem::path& folder) const;
    static std::vector<std::vector<std::string>> RunsIn(const std::filesystem::path& folder);

    void RemoveLog();

private:
    CTemporaryFolder m_data;
    CTemporaryFolder m_program;
    std::shared_ptr<TOptions> m_options = std::make_shared<TOptions>();
    CManualClock m_clock;
    std::shared_ptr<CAlertLogDb> m_log;
};

/// The alert of group Production, unnamed server 10.0.0.1, HTTP/home, status 2 in 12 ms, 403 "Forbidden".
TAlert ProductionAlert(AlertDecision decision = AlertDecision::Down);

/// A group whose text is `<notifications>` around these elements.
CNotifyGroupConfig Group(const std::string& methods);
