#include "alerting/SenderWorld.h"

#include "base/Text.h"
#include "platform/Files.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Each run leaves a file of its arguments, each ended by a zero byte.
constexpr const char* kRecorder = R"sh(#!/bin/sh
folder=@FOLDER@
mkdir -p "$folder"
n=$(ls "$folder" | wc -l)
printf '%s\0' "$@" > "$folder/.run"
mv "$folder/.run" "$folder/$(printf '%06d' "$n")"
)sh";

constexpr const char* kAnswer = R"sh(
[ -f "$(dirname "$0")/answer" ] && cat "$(dirname "$0")/answer"
exit $(cat "$(dirname "$0")/exit" 2>/dev/null || echo 0)
)sh";

} // namespace

CSenderWorld::CSenderWorld() : m_log(std::make_shared<CAlertLogDb>(m_data / "log.bin")) {
    CopyFileAtomically(::ProgramFolder() / "log.bin", m_data / "log.bin");
    const fs::path vbsrun = WriteRecorder(m_program / "runs");
    WriteFileAtomically(vbsrun, ReadFile(vbsrun) + kAnswer, 0755);
    fs::rename(vbsrun, m_program / "vbsrun");
    CopyFileAtomically(::ProgramFolder() / "smscall.vbs", m_program / "smscall.vbs");
}

TSenderContext CSenderWorld::Context() {
    return {.programFolder = m_program.Path(),
            .options = [options = m_options] { return std::make_shared<const TOptions>(*options); },
            .log = m_log,
            .clock = &m_clock};
}

std::vector<std::string> CSenderWorld::RowTexts() const {
    std::vector<std::string> texts;
    for (const TAlertLogRow& row : Rows())
        texts.push_back(row.logmsg);
    return texts;
}

std::vector<int> CSenderWorld::RowFlags() const {
    std::vector<int> flags;
    for (const TAlertLogRow& row : Rows())
        flags.push_back(row.alertret);
    return flags;
}

void CSenderWorld::SetScriptAnswer(const std::string& output, int exitCode) {
    WriteFileAtomically(m_program / "answer", output);
    WriteFileAtomically(m_program / "exit", std::to_string(exitCode));
}

fs::path CSenderWorld::WriteRecorder(const fs::path& folder) const {
    static int count = 0;
    const fs::path file = m_data / ("recorder" + std::to_string(++count));
    WriteFileAtomically(file, ReplaceAll(kRecorder, "@FOLDER@", "'" + folder.string() + "'"), 0755);
    return file;
}

std::vector<std::vector<std::string>> CSenderWorld::RunsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    std::ranges::sort(files);
    std::vector<std::vector<std::string>> runs;
    for (const fs::path& file : files) {
        std::vector<std::string> arguments = Split(ReadFile(file), '\0');
        arguments.pop_back();
        runs.push_back(std::move(arguments));
    }
    return runs;
}

void CSenderWorld::RemoveLog() {
    fs::remove(m_data / "log.bin");
}

TAlert ProductionAlert(AlertDecision decision) {
    TAlert alert{.groupName = "Production", .address = "10.0.0.1", .typeName = "HTTP", .serviceName = "HTTP/home"};
    alert.result = {.status = 2, .rtt = 12, .code = "403", .message = "Forbidden", .decision = decision};
    return alert;
}

CNotifyGroupConfig Group(const std::string& methods) {
    return CNotifyGroupConfig("<notifications>" + methods + "</notifications>");
}
