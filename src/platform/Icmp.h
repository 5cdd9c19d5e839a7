#pragma once

#include "platform/Address.h"
#include "platform/Descriptor.h"

#include <chrono>

/// How an echo request ended. The numbers are reply codes of the PING probe.
enum class EchoStatus {
    Success = 0,
    NetworkUnreachable = 11002,
    HostUnreachable = 11003,
    ProtocolUnreachable = 11004,
    PortUnreachable = 11005,
    SourceRouteFailed = 11006,
    PacketTooBig = 11009,
    TimedOut = 11010,
    TtlExpired = 11013,
    ReassemblyExpired = 11014,
    ParameterProblem = 11015,
    GeneralFailure = 11050,
};

struct TEchoOptions {
    size_t dataSize = 32;
    int ttl = 128;
};

struct TEchoReply {
    EchoStatus status = EchoStatus::TimedOut;
    TAddress from; ///< the target, or the router that reported the failure
    std::chrono::milliseconds rtt{};
    size_t dataSize = 0;
    int ttl = 0;
};

/// Sends one ICMP echo request and waits for its answer until the deadline. Throws a CSystemError when it
/// is stopped, and one with kErrorSocketAccess when this user may not ping.
TEchoReply SendEcho(TAddress target, const CDeadline& deadline, const TEchoOptions& options = {});
