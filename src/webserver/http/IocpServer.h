#pragma once

#include "platform/Address.h"
#include "webserver/http/IocpConnection.h"
#include "webserver/http/WorkerPool.h"

#include <list>

/// The connection engine. One thread accepts clients and hangs up on idle ones; whichever worker is free
/// gives a ready connection its next turn. It serves from its construction to its destruction.
class CIocpServer {
public:
    using AcceptClient = std::function<bool(TAddress client)>;

    static constexpr std::chrono::seconds kIdleTimeout{120};

    /// Throws a CSystemError when it cannot listen there.
    CIocpServer(const sockaddr_in& address, AcceptClient acceptClient, CIocpConnection::Answer answer,
                const CClock& clock);
    ~CIocpServer();

private:
    struct TClient {
        TClient(CDescriptor socket, const CClock& clock) : connection(std::move(socket), clock) {}

        CIocpConnection connection;
        std::list<TClient>::iterator place;
        /// Hands the connection from one worker to the next.
        std::mutex turn;
    };

    void Listen();
    bool AcceptNext();
    void Sweep();
    void Serve(TClient& client);
    bool TakeTurn(TClient& client);
    void Remove(TClient& client);

    AcceptClient m_acceptClient;
    CIocpConnection::Answer m_answer;
    const CClock& m_clock;
    CDescriptor m_listener;
    std::mutex m_mutex;
    std::list<TClient> m_clients;
    CWorkerPool m_workers;
    CStopSignal m_stop;
    std::jthread m_thread;
};
