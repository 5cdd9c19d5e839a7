#include "mail/Courier.h"

#include "base/Text.h"
#include "mail/MailJob.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace {

/// The jobs by their handles.
class CMailJobTable {
public:
    int Create() {
        const std::scoped_lock lock(m_mutex);
        const auto free = std::ranges::find(m_slots, std::shared_ptr<CMailJob>());
        if (free == m_slots.end())
            return 0;
        *free = std::make_shared<CMailJob>();
        return static_cast<int>(free - m_slots.begin()) + 1;
    }

    void Release(int handle) {
        const std::scoped_lock lock(m_mutex);
        if (IsHandle(handle))
            m_slots[handle - 1].reset();
    }

    std::shared_ptr<CMailJob> Find(int handle) {
        const std::scoped_lock lock(m_mutex);
        return IsHandle(handle) ? m_slots[handle - 1] : nullptr;
    }

private:
    static constexpr int kSlots = 2047;

    static bool IsHandle(int handle) { return handle >= 1 && handle <= kSlots; }

    std::mutex m_mutex;
    std::array<std::shared_ptr<CMailJob>, kSlots> m_slots;
};

CMailJobTable jobs;

} // namespace

int SMCreate() {
    return jobs.Create();
}

void SMRelease(int handle) {
    jobs.Release(handle);
}

void SMSetMessage(int handle, const TMailMessage* message) {
    if (const auto job = jobs.Find(handle))
        job->SetMessage(message ? *message : TMailMessage());
}

int SMCourier(int handle) {
    const auto job = jobs.Find(handle);
    return job ? job->Send() : kMailBadCall;
}

void SMGetLastError(int handle, char* buffer, int length) {
    if (!buffer || length < 2)
        return;
    const auto job = jobs.Find(handle);
    const std::string text = job ? job->ResultText() : "No such mail job";
    *std::ranges::copy(CutToBytes(text, length - 1), buffer).out = '\0';
}
