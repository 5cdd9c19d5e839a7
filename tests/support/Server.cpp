#include "support/Server.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/Waiting.h"

#include <csignal>
#include <fstream>

namespace {

/// Asks the kernel, so that the server sees no connection but the test's.
bool IsListening(pid_t server, int port, CServer::Protocol protocol) {
    const bool tcp = protocol == CServer::Protocol::Tcp;
    for (const char* version : {"", "6"}) {
        std::ifstream table(fmt::format("/proc/{}/net/{}{}", server, tcp ? "tcp" : "udp", version));
        for (std::string line; std::getline(table, line);) {
            const auto fields = CTokenizer(line, " ").RemainingTokens();
            if (fields.size() > 3 && fields[1].ends_with(fmt::format(":{:04X}", port)) &&
                fields[3] == (tcp ? "0A" : "07"))
                return true;
        }
    }
    return false;
}

} // namespace

CServer::~CServer() {
    Stop();
}

std::string CServer::WriteFile(const std::filesystem::path& name, std::string_view text) const {
    const std::filesystem::path path = Folder() / name;
    CreateFolders(path.parent_path());
    WriteFileAtomically(path, ReplaceAll(text, "@DIR@", Folder().string()));
    return path;
}

void CServer::Start(const TCommand& command, int port, Protocol protocol) {
    // The server must not outlive a test that crashes.
    TCommand guarded = command;
    guarded.program = "setpriv";
    guarded.arguments.insert(guarded.arguments.begin(), {"--pdeathsig", "TERM", command.program});
    if (guarded.workingFolder.empty())
        guarded.workingFolder = Folder();
    m_process = std::make_unique<CProcess>(guarded);

    const auto settled = [&] { return m_process->ExitCode() || IsListening(m_process->Id(), port, protocol); };
    if (!WaitUntil(settled, 120s) || m_process->ExitCode())
        throw std::runtime_error(fmt::format("{} did not start:\n{}", command.program.string(), Output()));
}

void CServer::Stop() {
    if (!m_process)
        return;
    m_process->Signal(SIGTERM);
    try {
        m_process->Wait(CDeadline(10s, CStopSignal()));
    } catch (const CSystemError&) {
        // It is killed below.
    }
    m_process.reset();
}

std::string CServer::Output() const {
    return m_process ? m_process->Output() + m_process->ErrorOutput() : "";
}
