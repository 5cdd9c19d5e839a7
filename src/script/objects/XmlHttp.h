#pragma once

#include "platform/HttpClient.h"
#include "script/objects/ScriptObject.h"

#include <array>
#include <chrono>
#include <optional>

/// MSXML2.ServerXMLHTTP: one HTTP request after another. `send` returns when the reply is in, also when the
/// script asked for an asynchronous one.
class CXmlHttp final : public CScriptObject {
public:
    CXmlHttp();

private:
    enum class State { Unsent = 0, Opened = 1, Done = 4 };

    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;
    void Open(std::span<CVariant> args);
    void Send(const CVariant& body);
    void NeedReply() const;

    CHttpClient m_client;
    THttpRequest m_request;
    THttpReply m_reply;
    State m_state = State::Unsent;
    std::chrono::milliseconds m_timeout;
    std::array<std::optional<CVariant>, 4> m_options; // what setOption gave; getOption answers it
};
