#pragma once

#include "platform/Descriptor.h"
#include "platform/StopSignal.h"

#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A TCP server for what no real one can be made to do. It runs its script for each connection, and hangs
/// up when the script returns.
class CScriptedPeer {
public:
    /// When the client has gone or the peer is destroyed, these calls end the script.
    class CConnection {
    public:
        CConnection(CScriptedPeer& peer, CDescriptor socket) : m_peer(peer), m_socket(std::move(socket)) {}

        void Send(std::string_view bytes);

        /// Everything up to and including the terminator.
        std::string ReadUntil(std::string_view terminator = "\r\n");

        /// So many bytes, for a protocol that says how long its messages are.
        std::string Read(size_t count);
        void Pause(std::chrono::milliseconds duration);

    private:
        void Receive();

        CScriptedPeer& m_peer;
        CDescriptor m_socket;
        std::string m_unread;
    };

    using Script = std::function<void(CConnection&)>;

    static Script Silent();
    static Script HangingUp();

    /// One byte after another, never a line end.
    static Script Dripping();
    static Script Flooding();

    /// Sends the greeting, then answers each line with the next reply.
    static Script Answering(std::string greeting, std::vector<std::string> replies = {});

    /// Port 0 takes a free one.
    explicit CScriptedPeer(Script script, int port = 0);
    ~CScriptedPeer();

    int Port() const { return m_port; }

    /// What the scripts have read, of all connections.
    std::string Received() const;
    int ConnectionCount() const;

private:
    void Accept();

    Script m_script;
    CStopSignal m_stop;
    CDescriptor m_listener;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::string m_received;
    std::list<std::jthread> m_connections;
    std::jthread m_acceptor;
};
