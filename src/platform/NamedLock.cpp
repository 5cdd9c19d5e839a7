#include "platform/NamedLock.h"

#include "platform/Errors.h"
#include "platform/Folders.h"

#include <QDir>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstddef>
#include <cstring>

// Locks of the open file description: they behave as `flock` does, and can also be asked about.

namespace {

CFile OpenLockFile(std::string_view name) {
    return {RuntimeFolder() / (std::string(name) + ".lock"), O_RDWR | O_CREAT, kPrivateFile};
}

} // namespace

std::optional<CNamedLock> CNamedLock::TryAcquire(std::string_view name) {
    CFile file = OpenLockFile(name);
    struct flock whole = {.l_type = F_WRLCK};
    if (fcntl(file.Descriptor(), F_OFD_SETLK, &whole) == 0)
        return CNamedLock(std::move(file));
    if (errno != EAGAIN && errno != EACCES)
        ThrowErrno("lock", file.Path());
    return std::nullopt;
}

bool CNamedLock::IsHeld(std::string_view name) {
    struct flock whole = {.l_type = F_WRLCK};
    return fcntl(OpenLockFile(name).Descriptor(), F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
}

// A socket in the abstract namespace: it needs no folder, and goes with the last descriptor of its holder.

namespace {

sockaddr_un AbstractAddress(std::string_view name, socklen_t& size) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string text = fmt::format("quorvane/{}", name);
    const size_t length = std::min(text.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, text.data(), length);
    size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return address;
}

/// Whether a holder that counts listens under the name. One that is too busy to take the question counts.
bool AskHolder(std::string_view name) {
    socklen_t size = 0;
    const sockaddr_un address = AbstractAddress(name, size);
    const CDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket)
        ThrowErrno("socket");
    if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), size) != 0)
        return errno == EAGAIN;
    ucred holder{};
    socklen_t length = sizeof holder;
    if (getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &holder, &length) != 0)
        return true;
    return holder.uid == getuid() || holder.uid == 0;
}

/// 64-bit FNV-1a: the same text gives the same name in every program and every build.
uint64_t StableHash(std::string_view text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

} // namespace

std::optional<CMachineLock> CMachineLock::TryAcquire(std::string_view name) {
    socklen_t size = 0;
    const sockaddr_un address = AbstractAddress(name, size);
    CDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket)
        ThrowErrno("socket");
    if (bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), size) != 0) {
        if (errno != EADDRINUSE)
            ThrowErrno("bind");
        if (AskHolder(name))
            return std::nullopt;
        // Someone else sits on the name: this user's programs run without it.
        return CMachineLock(CDescriptor());
    }
    if (listen(socket.Get(), 16) != 0)
        ThrowErrno("listen");
    return CMachineLock(std::move(socket));
}

bool CMachineLock::IsHeld(std::string_view name) {
    return AskHolder(name);
}

std::optional<CFolderLock> CFolderLock::TryAcquire(const std::filesystem::path& folder) {
    CDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened)
        ThrowErrno("open", folder);
    if (flock(opened.Get(), LOCK_EX | LOCK_NB) == 0)
        return CFolderLock(std::move(opened));
    if (errno != EWOULDBLOCK)
        ThrowErrno("lock", folder);
    return std::nullopt;
}

std::optional<CAccountLock> CAccountLock::TryAcquire(std::string_view name) {
    const std::filesystem::path file =
        std::filesystem::path(QDir::tempPath().toStdString()) / fmt::format("{}-{}.lock", name, getuid());
    CDescriptor opened(open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFile));
    if (!opened && errno != EACCES && errno != ELOOP)
        ThrowErrno("open", file);
    struct stat status {};
    if (opened && fstat(opened.Get(), &status) != 0)
        ThrowErrno("stat", file);
    // Someone else sits on the name: this user's programs run without it.
    if (!opened || status.st_uid != getuid() || !S_ISREG(status.st_mode))
        return CAccountLock(CDescriptor());
    if (flock(opened.Get(), LOCK_EX | LOCK_NB) == 0)
        return CAccountLock(std::move(opened));
    if (errno != EWOULDBLOCK)
        ThrowErrno("lock", file);
    return std::nullopt;
}

std::string StationLockOfAccount() {
    return fmt::format("{}/user/{}", kStationLockName, getuid());
}

std::string StationLockOfFolder(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), error);
    if (error)
        folder = dataFolder;
    return fmt::format("{}/folder/{:016x}", kStationLockName, StableHash(folder.string()));
}
