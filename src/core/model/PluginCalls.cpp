#include "core/model/PluginCalls.h"

#include "base/Text.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

enum class SlotState : uint32_t { Free, Idle, InCall, Faulted };

/// What a note says of a call. The texts end with a zero within their fields.
struct TCallText {
    int32_t serviceId;
    PluginCall call;
    char plugin[64];
    char server[128];
    char service[128];
};

/// One thread's note.
struct TSlot {
    std::atomic<SlotState> state;
    TCallText text;
};

/// More than the poll workers and the other threads that call plug-ins.
constexpr size_t kSlotCount = 256;
constexpr std::array<char, 8> kMagic = {'Q', 'V', 'C', 'A', 'L', 'L', 'S', '3'};

/// A service that the run leaves out, with its plug-in's file name.
struct TLeftOutService {
    int32_t id;
    char plugin[64];
};

/// What the run leaves out, so that the start after it leaves it out too when this run ends by a fault as well.
struct TLeftOutNote {
    uint32_t serviceCount;
    std::array<TLeftOutService, 32> services;
    uint32_t pluginCount;
    std::array<char[64], 16> plugins;
};

struct TNotes {
    std::array<char, 8> magic;
    TLeftOutNote leftOut;
    std::array<TSlot, kSlotCount> threads;
};

static_assert(std::atomic<SlotState>::is_always_lock_free);

TNotes* g_notes = nullptr;

/// The signals by which a fault ends a process, and what they did before.
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction g_previous[NSIG];

/// Static, so that the fault handler reads it without the allocation that a first use could need.
thread_local __attribute__((tls_model("initial-exec"))) TSlot* t_slot = nullptr;
/// The notes of this thread's calls that a call within them, of another plug-in or service, stands in for until it
/// ends; the innermost last. The fault handler does not read it.
thread_local std::vector<TCallText> t_outer;

/// Enough for the fault handler, which runs there when a plug-in has used up the thread's own stack.
constexpr size_t kSignalStackSize = 64 << 10;

/// Gives the thread's slot, and the signal stack that it may have been given, back when the thread ends.
struct TSlotOwner {
    std::unique_ptr<char[]> signalStack;

    ~TSlotOwner() {
        if (signalStack) {
            const stack_t off{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
            sigaltstack(&off, nullptr);
        }
        if (t_slot)
            t_slot->state.store(SlotState::Free, std::memory_order_release);
        t_slot = nullptr;
    }

    /// Unless the thread has one already.
    void GiveSignalStack() {
        stack_t current{};
        if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return;
        signalStack = std::make_unique<char[]>(kSignalStackSize);
        const stack_t stack{.ss_sp = signalStack.get(), .ss_flags = 0, .ss_size = kSignalStackSize};
        if (sigaltstack(&stack, nullptr) != 0)
            signalStack.reset();
    }
};

TSlot* ThisThreadsSlot() {
    thread_local TSlotOwner owner;
    if (t_slot || !g_notes)
        return t_slot;
    for (TSlot& slot : g_notes->threads) {
        SlotState free = SlotState::Free;
        if (slot.state.compare_exchange_strong(free, SlotState::Idle, std::memory_order_acquire)) {
            owner.GiveSignalStack();
            return t_slot = &slot;
        }
    }
    return nullptr;
}

template <size_t N>
void CopyInto(char (&field)[N], std::string_view text) {
    const std::string_view kept = CutToBytes(text, N - 1);
    std::memcpy(field, kept.data(), kept.size());
    field[kept.size()] = '\0';
}

template <size_t N>
std::string TextOf(const char (&field)[N]) {
    return {field, strnlen(field, N)};
}

// Only what is safe in a signal handler: the mark, and the fault goes on as it would have without this handler.
void OnFault(int number) {
    if (TSlot* slot = t_slot; slot && slot->state.load(std::memory_order_relaxed) == SlotState::InCall)
        slot->state.store(SlotState::Faulted, std::memory_order_relaxed);
    sigaction(number, &g_previous[number], nullptr);
    raise(number);
}

void WatchFaults() {
    struct sigaction action {};
    action.sa_handler = OnFault;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int number : kFaults)
        sigaction(number, &action, &g_previous[number]);
}

/// The call that ended the last run, if one did. Notes of another layout are none, as are calls of no known kind.
std::optional<TPluginFault> FaultOfLastRun(const TNotes& notes) {
    if (notes.magic != kMagic)
        return std::nullopt;
    const auto faulted = std::ranges::find_if(notes.threads, [](const TSlot& slot) {
        return slot.state.load(std::memory_order_relaxed) == SlotState::Faulted;
    });
    if (faulted == notes.threads.end() || faulted->text.call > PluginCall::LookingForServices)
        return std::nullopt;
    const TCallText& text = faulted->text;
    return TPluginFault{TextOf(text.plugin), text.serviceId, text.call, TextOf(text.server), TextOf(text.service)};
}

/// Adds the fault to what the last run left out: its service, or its plug-in when that is the second time.
TLeftOutNote LeaveOut(TLeftOutNote note, const TPluginFault& fault) {
    note.serviceCount = std::min<uint32_t>(note.serviceCount, note.services.size());
    note.pluginCount = std::min<uint32_t>(note.pluginCount, note.plugins.size());
    if (fault.serviceId == kNoService)
        return note;
    const auto services = std::span(note.services).first(note.serviceCount);
    const bool again = std::ranges::any_of(
        services, [&](const TLeftOutService& service) { return TextOf(service.plugin) == fault.plugin; });
    if (!again && note.serviceCount < note.services.size()) {
        TLeftOutService& service = note.services[note.serviceCount++];
        service.id = fault.serviceId;
        CopyInto(service.plugin, fault.plugin);
    } else if (note.pluginCount < note.plugins.size()) {
        CopyInto(note.plugins[note.pluginCount++], fault.plugin);
    }
    return note;
}

} // namespace

TLeftOut CPluginCalls::Open(const std::filesystem::path& file) {
    if (g_notes)
        return {};
    const CDescriptor opened(open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFile));
    // The blocks are taken now: a write into a page that a full disk could not give would end the station.
    if (!opened || posix_fallocate(opened.Get(), 0, sizeof(TNotes)) != 0)
        return {};
    void* mapped = mmap(nullptr, sizeof(TNotes), PROT_READ | PROT_WRITE, MAP_SHARED, opened.Get(), 0);
    if (mapped == MAP_FAILED)
        return {};
    auto* notes = static_cast<TNotes*>(mapped);

    TLeftOut leftOut{.fault = FaultOfLastRun(*notes)};
    const TLeftOutNote kept = leftOut.fault ? LeaveOut(notes->leftOut, *leftOut.fault) : TLeftOutNote{};
    std::memset(mapped, 0, sizeof(TNotes));
    notes->magic = kMagic;
    notes->leftOut = kept;
    for (const TLeftOutService& service : std::span(kept.services).first(kept.serviceCount))
        leftOut.serviceIds.push_back(service.id);
    for (const auto& plugin : std::span(kept.plugins).first(kept.pluginCount))
        leftOut.plugins.push_back(TextOf(plugin));
    g_notes = notes;
    WatchFaults();
    return leftOut;
}

CPluginCallNote::CPluginCallNote(const std::filesystem::path& plugin, int serviceId, std::string_view server,
                                 std::string_view service, PluginCall call) {
    TSlot* slot = plugin.empty() ? nullptr : ThisThreadsSlot();
    if (!slot)
        return;
    TCallText text{.serviceId = serviceId, .call = call, .plugin = {}, .server = {}, .service = {}};
    CopyInto(text.plugin, plugin.filename().native());
    CopyInto(text.server, server);
    CopyInto(text.service, service);
    const bool inCall = slot->state.load(std::memory_order_relaxed) == SlotState::InCall;
    // A call within one for the same service, as a poll that loads its settings, is part of it.
    if (inCall && slot->text.serviceId == serviceId && std::strcmp(slot->text.plugin, text.plugin) == 0)
        return;
    if (inCall)
        t_outer.push_back(slot->text);
    slot->text = text;
    slot->state.store(SlotState::InCall, std::memory_order_release);
    m_noted = true;
    m_within = inCall;
}

CPluginCallNote::~CPluginCallNote() {
    if (!m_noted || !t_slot)
        return;
    if (m_within) {
        t_slot->text = t_outer.back();
        t_outer.pop_back();
    } else {
        t_slot->state.store(SlotState::Idle, std::memory_order_release);
    }
}
