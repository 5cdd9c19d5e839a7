#include "webserver/host/StopRequest.h"

#include "platform/Errors.h"

#include <poll.h>
#include <sys/signalfd.h>

#include <csignal>

namespace {

constexpr std::string_view kEventName = "QV_HTTP_EXITEVENT";

CDescriptor CatchEndingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, number);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    CDescriptor caught(signalfd(-1, &ending, SFD_CLOEXEC));
    if (!caught)
        ThrowErrno("signalfd");
    return caught;
}

} // namespace

void CStopRequest::Send() {
    CNamedEvent{kEventName}.Set();
}

CStopRequest::CStopRequest() : m_event(kEventName), m_signals(CatchEndingSignals()) {}

void CStopRequest::Wait() {
    pollfd sources[] = {{m_event.Descriptor(), POLLIN}, {m_signals.Get(), POLLIN}};
    TEMP_FAILURE_RETRY(poll(sources, std::size(sources), -1));
    m_event.Reset(); // or it could also end the host that follows this one
}
