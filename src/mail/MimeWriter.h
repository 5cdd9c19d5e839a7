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
    /// The value of an address header: the display name, bare or quoted or in encoded words, and the address.
    std::string Mailbox(std::string_view header, const char* name, const char* address) const;

    /// The text as it is, or in encoded words when it needs them, each on a line of its own.
    std::string HeaderText(std::string_view text, size_t startColumn) const;
    std::string EncodedWords(std::string_view text, size_t startColumn) const;
    std::string Body() const;
    std::string Part(std::string_view subtype, const char* text) const;

    /// The message's charset when the text fits it, and UTF-8 otherwise.
    std::string CharsetFor(std::string_view text) const;

    const TMailMessage& m_message;
};
