#pragma once

#include "mail/Courier.h"

#include <string>
#include <string_view>

/// Turns a message record into the text of an Internet message. The record's addresses must hold no line break.
class CMimeWriter {
public:
    explicit CMimeWriter(const TMailMessage& message) : m_message(message) {}

    std::string Write() const;

private:
    std::string Mailbox(const char* name, const char* address) const;
    std::string HeaderText(std::string_view text, int startColumn) const;
    std::string Body() const;
    std::string Part(std::string_view subtype, const char* text) const;

    /// The message's charset when the text fits it, and UTF-8 otherwise.
    std::string CharsetFor(std::string_view text) const;

    const TMailMessage& m_message;
};
