#pragma once

#include "webserver/http/HttpServerInfo.h"

// The web server library. Call it from one thread at a time.

constexpr int kMaxHttpServers = 16;
constexpr int kNoHttpServer = -1;

/// The lowest free slot, in which the server now runs; or kNoHttpServer, and a notice gives the reason.
int StartHttpServer(const THttpServerInfo* info);

/// Waits for the server's threads. With the last server the extension modules are unloaded.
void StopHttpServer(int slot);
