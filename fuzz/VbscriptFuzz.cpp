#include "script/vbscript/Engine.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Parses and runs the input; a script that runs on is interrupted after a moment.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CScriptEngine engine;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::jthread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!done.wait_for(lock, std::chrono::milliseconds(200), [&] { return finished; }))
            engine.Interrupt();
    });
    if (engine.Parse(std::string_view(reinterpret_cast<const char*>(data), size)))
        engine.Run();
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    return 0;
}
