#include "platform/Deadline.h"

#include "platform/Errors.h"

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

CDeadline::CDeadline(std::chrono::milliseconds timeout, const CStopSignal& stop)
    : m_end(std::chrono::steady_clock::now() + timeout), m_stop(&stop) {}

std::chrono::milliseconds CDeadline::Remaining() const {
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(m_end - std::chrono::steady_clock::now()), 0ms);
}

void CDeadline::Check() const {
    if (m_stop->IsRaised())
        throw CSystemError(kErrorAborted, "wait");
    if (Remaining() == 0ms)
        throw CSystemError(kErrorTimeout, "wait");
}

void CDeadline::Wait(int descriptor, short events) const {
    pollfd wanted{descriptor, events, 0};
    while (!WaitAny({&wanted, 1})) {
    }
}

bool CDeadline::WaitAny(std::span<pollfd> descriptors, std::chrono::milliseconds slice) const {
    Check();
    std::vector<pollfd> all(descriptors.size() + 1, {m_stop->Descriptor(), POLLIN, 0});
    std::ranges::copy(descriptors, all.begin());
    if (poll(all.data(), all.size(), static_cast<int>(std::min(Remaining(), slice).count())) < 0 && errno != EINTR)
        ThrowErrno("poll");
    std::copy_n(all.begin(), descriptors.size(), descriptors.begin());
    if (std::ranges::any_of(descriptors, [](const pollfd& entry) { return entry.revents != 0; }))
        return true;
    Check();
    return false;
}
