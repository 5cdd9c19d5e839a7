#include "platform/NamedLock.h"

#include "platform/Errors.h"
#include "platform/Folders.h"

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
