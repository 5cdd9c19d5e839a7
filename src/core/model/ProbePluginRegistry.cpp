#include "core/model/ProbePluginRegistry.h"

#include "base/Text.h"
#include "contract/FirstCalls.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Notice.h"
#include "platform/Process.h"

#include <QDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>

namespace {

/// How the first calls of the plug-ins went, from the first: how many came through, and whether the one after them
/// hangs rather than faults.
struct TCheck {
    size_t passed = 0;
    bool hangs = false;
};

/// In a copy of this process: the way when the program that makes them cannot be started.
TCheck CheckInChild(const std::vector<std::filesystem::path>& files, std::chrono::milliseconds checkTime) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        ThrowErrno("pipe");
    const CDescriptor reading(ends[0]);
    CDescriptor writing(ends[1]);
    const pid_t child = fork();
    if (child < 0)
        ThrowErrno("fork");
    if (child == 0) {
        for (const std::filesystem::path& file : files) {
            TryFirstCalls(std::filesystem::absolute(file).c_str());
            if (write(writing.Get(), "\n", 1) != 1)
                _exit(1);
        }
        _exit(0);
    }
    writing = CDescriptor();
    TCheck check;
    const auto deadline = std::chrono::steady_clock::now() + checkTime;
    while (check.passed < files.size()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = reading.Get(), .events = POLLIN, .revents = 0};
        const int readiness = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (readiness < 0 && errno == EINTR)
            continue;
        if (readiness <= 0) {
            check.hangs = true;
            break;
        }
        char lines[64];
        const ssize_t count = read(reading.Get(), lines, sizeof lines);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break; // it faulted
        check.passed += static_cast<size_t>(count);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return check;
}

/// The plug-ins whose first calls fault or hang, found by making those calls in a program of its own, or without
/// it in a copy of this process, so that such a plug-in cannot end the station.
std::map<std::filesystem::path, std::string> FaultingPlugins(std::vector<std::filesystem::path> files,
                                                             const std::filesystem::path& checker,
                                                             std::chrono::milliseconds checkTime) {
    std::map<std::filesystem::path, std::string> faulting;
    const CStopSignal never;
    bool withoutChecker = false;
    while (!files.empty()) {
        TCheck check;
        if (!withoutChecker) {
            std::vector<std::string> arguments;
            for (const std::filesystem::path& file : files)
                arguments.push_back(std::filesystem::absolute(file).string());
            try {
                CProcess process({.program = checker, .arguments = arguments});
                try {
                    process.Wait(CDeadline(checkTime, never));
                } catch (const CSystemError&) {
                    check.hangs = true;
                }
                check.passed = static_cast<size_t>(std::ranges::count(process.Output(), '\n'));
            } catch (const CSystemError& error) {
                qWarning("%s", error.what());
                withoutChecker = true;
            }
        }
        if (withoutChecker) {
            try {
                check = CheckInChild(files, checkTime);
            } catch (const CSystemError& error) {
                qWarning("%s", error.what());
                break;
            }
        }
        if (check.passed >= files.size())
            break;
        faulting[files[check.passed]] = check.hangs ? "its first calls hang" : "its first calls fault";
        files.erase(files.begin(), files.begin() + static_cast<ptrdiff_t>(check.passed) + 1);
    }
    return faulting;
}

} // namespace

CProbePluginRegistry::CProbePluginRegistry() : CProbePluginRegistry(ProgramFolder()) {
    QDir::setCurrent(ToQString(ProgramFolder()));
}

CProbePluginRegistry::CProbePluginRegistry(const std::filesystem::path& folder, const std::filesystem::path& checker,
                                           std::chrono::milliseconds checkTime) {
    std::vector<std::filesystem::path> files;
    for (const QString& name : QDir(ToQString(folder)).entryList({"*probe.so"}, QDir::Files, QDir::Name))
        files.push_back(folder / name.toStdString());
    const std::map<std::filesystem::path, std::string> faulting =
        FaultingPlugins(files, checker.empty() ? ProgramFolder() / "probecheck" : checker, checkTime);

    QString failed;
    for (const std::filesystem::path& file : files) {
        const QString name = ToQString(file.filename());
        try {
            if (const auto fault = faulting.find(file); fault != faulting.end())
                throw std::runtime_error(fault->second);
            Insert(std::make_shared<CProbePlugin>(file));
        } catch (const std::exception& error) {
            qWarning("%s: %s", qUtf8Printable(name), error.what());
            failed += name + '\n';
        }
    }
    if (!failed.isEmpty())
        PostNotice(Fill(tr("Failed to load the following plugin dll.\n\n%1"), failed));
}

const CProbePlugin* CProbePluginRegistry::Find(std::string_view typeName) const {
    const auto found = std::ranges::lower_bound(m_plugins, typeName, TLessNoCase(), &CProbePlugin::TypeName);
    return found != m_plugins.end() && EqualsNoCase((*found)->TypeName(), typeName) ? found->get() : nullptr;
}

void CProbePluginRegistry::Insert(std::shared_ptr<const CProbePlugin> plugin) {
    const std::string_view typeName = plugin->TypeName();
    if (typeName.empty())
        return;
    if (!m_default && (EqualsNoCase(typeName, "PING") || EqualsNoCase(typeName, "ICMP")))
        m_default = plugin.get();
    const auto place = std::ranges::upper_bound(m_plugins, typeName, TLessNoCase(), &CProbePlugin::TypeName);
    m_plugins.insert(place, std::move(plugin));
}
