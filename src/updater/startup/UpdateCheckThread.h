#pragma once

#include "platform/StopSignal.h"

#include <filesystem>
#include <functional>
#include <thread>

/// The station's check at its start: asks renewlib.so, and starts Renewo when an update is offered. It tells
/// the user nothing, whatever is missing or fails.
class CUpdateCheckThread {
public:
    /// `onLocalNumber` is called on the thread, with the number of the installed update.
    CUpdateCheckThread(const std::filesystem::path& programFolder, std::function<void(uint32_t)> onLocalNumber);

    /// Cuts the request short.
    ~CUpdateCheckThread();

private:
    void Run(const std::filesystem::path& programFolder) const;

    std::function<void(uint32_t)> m_onLocalNumber;
    CStopSignal m_stop;
    std::jthread m_thread;
};
