#include "platform/NamedEvent.h"

#include "platform/Errors.h"
#include "platform/Folders.h"

#include <sys/stat.h>

namespace {

// Opened both ways, a pipe waits for no partner and never shows an end.
CFile OpenPipe(std::string_view name) {
    const std::filesystem::path path = RuntimeFolder() / (std::string(name) + ".event");
    if (mkfifo(path.c_str(), kPrivateFile) != 0 && errno != EEXIST)
        ThrowErrno("mkfifo", path);
    return {path, O_RDWR | O_NONBLOCK};
}

} // namespace

CNamedEvent::CNamedEvent(std::string_view name) : m_pipe(OpenPipe(name)) {}

void CNamedEvent::Set() {
    if (write(Descriptor(), "\n", 1) < 0 && errno != EAGAIN)
        ThrowErrno("write", m_pipe.Path());
}

void CNamedEvent::Reset() {
    char bytes[64];
    while (read(Descriptor(), bytes, sizeof bytes) > 0) {
    }
}
