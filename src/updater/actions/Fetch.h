#pragma once

#include "platform/HttpClient.h"

/// A request for a fresh copy, under the updater's name and through the proxy that the environment names.
THttpRequest UpdateRequest(std::string url);

/// The server answered, but not with 2xx.
class CStatusError : public std::runtime_error {
public:
    explicit CStatusError(int status);
};

/// The body of a whole 2xx reply. Throws a CStatusError or a CSystemError.
std::string Fetch(const THttpRequest& request, const CDeadline& deadline);
