#include "support/Sandbox.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/Profile.h"

#include <linux/capability.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/syscall.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kInsideMark = "QUORVANE_SANDBOX";

[[noreturn]] void StartInside(char** argv) {
    setenv(kInsideMark, "1", 1);
    const std::string self = fs::read_symlink("/proc/self/exe");
    std::vector<const char*> words{"unshare", "--map-user=nobody", "--map-group=nogroup", "--keep-caps",
                                   "--net",   "--mount",           self.c_str()};
    for (char** argument = argv + 1; *argument; ++argument)
        words.push_back(*argument);
    words.push_back(nullptr);
    execvp(words[0], const_cast<char**>(words.data()));
    ThrowErrno("exec", words[0]);
}

// Without the others, file permissions hold as they do for any user.
void KeepOnlyNeededRights() {
    constexpr uint32_t kKept = 1 << CAP_NET_ADMIN | 1 << CAP_NET_RAW | 1 << CAP_NET_BIND_SERVICE | 1 << CAP_SYS_ADMIN;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2] = {{kKept, kKept, kKept}, {}};
    if (syscall(SYS_capset, &header, rights) != 0)
        ThrowErrno("capset");
}

void RaiseLoopback() {
    const CDescriptor control(socket(AF_INET, SOCK_DGRAM, 0));
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    request.ifr_flags = IFF_UP;
    if (ioctl(control.Get(), SIOCSIFFLAGS, &request) != 0)
        ThrowErrno("ioctl");
}

/// Names are looked up only inside the sandbox, at a name server that a test may start.
void UseLocalNameServer(const fs::path& file) {
    WriteFileAtomically(file, "nameserver 127.0.0.1\n");
    if (fs::exists("/etc/resolv.conf") && mount(file.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        ThrowErrno("mount", file);
}

void SetEnvironment(const fs::path& folder) {
    for (const auto& [variable, name] : {std::pair("HOME", "home"), {"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", "tmp"}}) {
        CreateFolders(folder / name, kPrivateFolder);
        setenv(variable, (folder / name).c_str(), 1);
    }
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP",
                                 "LANGUAGE", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "http_proxy", "https_proxy",
                                 "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        unsetenv(variable);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("PATH", "/usr/bin:/bin:/usr/sbin:/sbin", 1);
    if (!getenv("QUORVANE_SHOTS") || !getenv("DISPLAY")) {
        unsetenv("DISPLAY");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 1);
    }
}

} // namespace

CSandbox::CSandbox(char** argv) {
    if (!getenv(kInsideMark))
        StartInside(argv);
    unsetenv(kInsideMark);
    KeepOnlyNeededRights();
    RaiseLoopback();
    m_folder.emplace();
    UseLocalNameServer(*m_folder / "resolv.conf");
    SetEnvironment(m_folder->Path());
}

CProcess StartStation(TCommand command) {
    command.environment["ASAN_OPTIONS"] = "detect_leaks=0";
    return CProcess(command);
}

void InstallProgram(const fs::path& prefix) {
    RunTool("cmake", {"--install", ProgramFolder().parent_path().string(), "--prefix", prefix.string()});
}

fs::path HomeFolder() {
    return getenv("HOME");
}

void ResetHome() {
    QSettings(kVendorName, kStationProfile).clear();
    for (const fs::directory_entry& entry : fs::directory_iterator(HomeFolder()))
        fs::remove_all(entry);
}

void SetTimeZone(const char* name) {
    setenv("TZ", name, 1);
    tzset();
}

std::string RunTool(const std::string& program, const std::vector<std::string>& arguments,
                    const fs::path& workingFolder) {
    const CStopSignal never;
    TProcessResult result = RunProcess({program, arguments, workingFolder}, CDeadline(std::chrono::minutes(3), never));
    if (result.exitCode != 0)
        throw std::runtime_error(
            fmt::format("{} ended with {}:\n{}{}", program, result.exitCode, result.output, result.errorOutput));
    return std::move(result.output);
}

CSmallDisk::CSmallDisk(int kilobytes) {
    if (mount("tmpfs", Path().c_str(), "tmpfs", 0, fmt::format("size={}k", kilobytes).c_str()) != 0)
        ThrowErrno("mount", Path());
}

CSmallDisk::~CSmallDisk() {
    umount2(Path().c_str(), MNT_DETACH);
}

void CSmallDisk::Fill() {
    const CFile filler(Path() / "filler", O_WRONLY | O_CREAT | O_APPEND);
    const std::string page(4096, 'x');
    while (write(filler.Descriptor(), page.data(), page.size()) > 0) {
    }
}

void CSmallDisk::Free() {
    fs::remove(Path() / "filler");
}
