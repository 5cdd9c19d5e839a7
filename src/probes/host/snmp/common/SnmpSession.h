#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The status of a request: 0, the error status that the agent answered (1 to 18), or a failure of the
/// library (negative) or of ours (below kSnmpOwnStatuses). A version-1 agent ends its view with noSuchName.
enum SnmpStatus : int {
    kSnmpSuccess = 0,
    kSnmpNoSuchName = 2,
    kSnmpTimedOut = -24, ///< no answer within the time-out and the retries
    kSnmpOwnStatuses = -1000,
    kSnmpAborted = -1001,
    kSnmpNotIncreasing = -1002,
    kSnmpTooManyRows = -1003,
};

/// The syntax codes of values, as the agent sends them.
enum SnmpSyntax : int {
    kSyntaxInteger = 0x02,
    kSyntaxBits = 0x03,
    kSyntaxOctets = 0x04,
    kSyntaxNull = 0x05,
    kSyntaxOid = 0x06,
    kSyntaxIpAddress = 0x40,
    kSyntaxCounter32 = 0x41,
    kSyntaxGauge32 = 0x42,
    kSyntaxTimeTicks = 0x43,
    kSyntaxOpaque = 0x44,
    kSyntaxCounter64 = 0x46,
    kSyntaxNoSuchObject = 0x80,
    kSyntaxNoSuchInstance = 0x81,
    kSyntaxEndOfMibView = 0x82,
};

/// A dotted object identifier, such as 1.3.6.1.2.1.1.1 or .1.3.6.1.2.1.1.1.0.
class COid {
public:
    COid() = default;
    explicit COid(std::vector<uint32_t> parts) : m_parts(std::move(parts)) {}

    /// Decimal numbers of 32 bits with a dot between each two, and perhaps one in front.
    static std::optional<COid> Parse(std::string_view text);

    const std::vector<uint32_t>& Parts() const { return m_parts; }

    /// Dotted, without a leading dot.
    std::string ToString() const;

    bool StartsWith(const COid& base) const;
    bool operator==(const COid&) const = default;
    bool operator<(const COid& other) const { return m_parts < other.m_parts; }

private:
    std::vector<uint32_t> m_parts;
};

/// One binding of an answer, its value as text.
struct TSnmpBinding {
    std::string oid;
    std::string value;
    int syntax = kSyntaxNull;

    /// The last sub-identifier, which tells the row of a table.
    std::string RowIndex() const;
};

/// Where an agent is and how to ask it. The port is always 161, the version always 1.
struct TSnmpTarget {
    std::string host;
    std::string community;
    std::chrono::milliseconds timeout{1000};
    int retries = 1;
};

/// The library's notation for the agent's address, or nothing when the host names none. Host names are
/// looked up here, so that no text can choose another transport.
std::optional<std::string> PeerName(const std::string& host);

/// Prepares the library. Its first use is not safe from several threads, so a plug-in calls this when it is
/// loaded; every later call does nothing.
void StartSnmp();

/// The library's text for a status, or ours.
std::string SnmpErrorText(int status);

/// One session with one agent, used by one thread. Every request waits at most for the target's time-out
/// and retries, and ends when the thread's stop signal is raised.
class CSnmpSession {
public:
    /// `peer` as PeerName gives it. Status() tells whether the session could be opened.
    CSnmpSession(const std::string& peer, const TSnmpTarget& target);
    ~CSnmpSession();
    CSnmpSession(const CSnmpSession&) = delete;
    CSnmpSession& operator=(const CSnmpSession&) = delete;

    int Status() const { return m_status; }

    /// On success `binding` holds the answer's first binding.
    int Get(const COid& oid, TSnmpBinding& binding);
    int GetNext(const COid& oid, TSnmpBinding& binding);

    /// Hands on every binding below `base`, in order, until `row` returns false, the agent's view ends or the
    /// subtree does. Returns kSnmpSuccess or kSnmpNoSuchName for a walk that ended normally.
    int Walk(const COid& base, const std::function<bool(const TSnmpBinding&)>& row);

    /// At most this many bindings in a walk.
    static constexpr size_t kMaxWalkRows = 100000;

private:
    int Request(int command, const COid& oid, TSnmpBinding& binding, COid& answered);

    struct TState;
    std::unique_ptr<TState> m_state;
    int m_status = kSnmpSuccess;
};
