#pragma once

// The SMS and pager gateway: messages for mobile phones go into the spool folders of smstools. A service is
// one of its outgoing queues; a message's file turning up in the folder "sent" or "failed" is its result,
// which a thread of the library reports through the registered function.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// The statuses of a result.
constexpr int32_t kGatewaySent = 1;
constexpr int32_t kGatewayFailed = 2;

/// The errors of IGetLastError.
enum GatewayError : int {
    kGatewayOk = 0,
    kGatewayNoService = 1, ///< no service of that name
    kGatewayBadNumber = 2, ///< empty, or not only digits, blanks, "+" and "-"
    kGatewayNotQueued = 3, ///< the queue's folder cannot be written
};

extern "C" {

/// Called on the library's own thread, once for each message: id, status, error, attempts, duration in seconds,
/// and two values that are always 0.
using GatewayResultFunction = void (*)(uint32_t id, int32_t status, int32_t error, int32_t attempts, int32_t duration,
                                       int32_t, int32_t);

/// 0 when the function is registered; it replaces any earlier one.
int IRegisterLogFn(GatewayResultFunction function);

/// Queues a message and returns its id, or 0. `extra` and `flags` are not used; `when` is an OLE date.
uint32_t IMessageCreate(const char* service, const char* text, const char* phone, const char* extra, double when,
                        int flags);

/// The error of this thread's last call that failed.
int IGetLastError();

int IServicesGetCount();

/// The library owns the text; it lasts until the next IServicesGetCount.
const char* IServicesGetName(int index);

/// Open the gateway's settings: its services, and where the spool folders lie. 0 when they were shown.
int IConfig(int parent);
int ILineDialParams(int parent);
}

/// One outgoing queue.
struct TGatewayService {
    std::string name;
    std::filesystem::path folder;

    bool operator==(const TGatewayService&) const = default;
};

/// Where the gateway writes, and where it looks for results.
struct TGatewaySettings {
    std::vector<TGatewayService> services;
    std::filesystem::path sentFolder;
    std::filesystem::path failedFolder;

    bool operator==(const TGatewaySettings&) const = default;

    /// The profile's, or those of a standard smstools.
    static TGatewaySettings Load();
    void Save() const;
};

/// How IConfig and ILineDialParams show the settings; the program that has windows sets it.
void SetGatewayDialog(std::function<void(bool folders)> show);

/// How often the folders are looked at.
constexpr int kGatewayScanMs = 200;
