#include "probes/apps/TdsStandIn.h"

#include <fmt/format.h>

#include <cstring>

namespace {

enum PacketType : uint8_t { kBatch = 0x01, kLogin = 0x10, kAttention = 0x06, kPrelogin = 0x12, kReply = 0x04 };
enum Token : uint8_t { kColumns = 0x81, kError = 0xAA, kLoginAck = 0xAD, kRow = 0xD1, kDone = 0xFD };
enum Type : uint8_t { kInt4 = 0x38, kFloat = 0x6D, kNVarChar = 0xE7 };

constexpr uint16_t kDoneError = 0x0002;
constexpr uint16_t kDoneCount = 0x0010;
constexpr size_t kUserNameOffset = 40;
constexpr int kLoginFailed = 18456;
constexpr uint16_t kDoneAttention = 0x0020;
constexpr size_t kHeaderSize = 8;

void Little(std::string& out, uint64_t value, int bytes) {
    for (int at = 0; at < bytes; ++at)
        out += static_cast<char>(value >> (8 * at));
}

std::string Ucs2(std::string_view text) {
    std::string out;
    for (const char character : text)
        out += {character, '\0'};
    return out;
}

std::string ShortText(std::string_view text) {
    return static_cast<char>(text.size()) + Ucs2(text);
}

std::string Packet(std::string_view payload) {
    std::string packet{static_cast<char>(kReply), 1};
    const size_t length = payload.size() + kHeaderSize;
    packet += {static_cast<char>(length >> 8), static_cast<char>(length), 0, 0, 1, 0};
    return packet + std::string(payload);
}

std::string Done(uint16_t status = 0, uint64_t rows = 0) {
    std::string token{static_cast<char>(kDone)};
    Little(token, status, 2);
    Little(token, 0xC1, 2);
    Little(token, rows, 8);
    return token;
}

std::string Prelogin() {
    // VERSION and ENCRYPTION, the latter "not supported".
    const std::string options{0x00, 0, 11, 0, 6, 0x01, 0, 17, 0, 1, static_cast<char>(0xFF)};
    return Packet(options + std::string{16, 0, 0x07, static_cast<char>(0xD0), 0, 0} + std::string{2});
}

std::string LoginAck() {
    std::string body{1, 0x74, 0, 0, 4};
    body += ShortText("Stand-in") + std::string{16, 0, 0, 0};
    std::string token{static_cast<char>(kLoginAck)};
    Little(token, body.size(), 2);
    return Packet(token + body + Done());
}

std::string LoginFailed(std::string_view user) {
    const std::string text = fmt::format("Login failed for user '{}'.", user);
    std::string body;
    Little(body, kLoginFailed, 4);
    body += {1, 14};
    Little(body, text.size(), 2);
    body += Ucs2(text) + ShortText("standin") + ShortText("") + std::string(4, '\0');
    std::string token{static_cast<char>(kError)};
    Little(token, body.size(), 2);
    return Packet(token + body + Done(kDoneError));
}

/// The user name of a login message, in ASCII.
std::string UserName(std::string_view login) {
    if (login.size() < kUserNameOffset + 4)
        return {};
    const auto word = [&](size_t at) {
        return static_cast<uint8_t>(login[at]) | static_cast<uint8_t>(login[at + 1]) << 8;
    };
    std::string name;
    for (size_t at = word(kUserNameOffset), end = at + 2 * word(kUserNameOffset + 2); at < end && at < login.size();
         at += 2)
        name += login[at];
    return name;
}

struct TColumn {
    const char* name;
    Type type;
};

std::string Columns(std::initializer_list<TColumn> columns) {
    std::string token{static_cast<char>(kColumns)};
    Little(token, columns.size(), 2);
    for (const auto& [name, type] : columns) {
        Little(token, 0, 4);
        Little(token, 1, 2);
        token += static_cast<char>(type);
        if (type == kNVarChar)
            token += std::string{0, 1, 0x09, 0x04, static_cast<char>(0xD0), 0, 0x34};
        else if (type == kFloat)
            token += '\4';
        token += ShortText(name);
    }
    return token;
}

std::string Text(std::string_view value) {
    std::string field;
    Little(field, value.size() * 2, 2);
    return field + Ucs2(value);
}

std::string Real(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string field{4};
    Little(field, bits, 4);
    return field;
}

std::string Int(int value) {
    std::string field;
    Little(field, static_cast<uint32_t>(value), 4);
    return field;
}

std::string Row(std::initializer_list<std::string> fields) {
    std::string token{static_cast<char>(kRow)};
    for (const std::string& field : fields)
        token += field;
    return token;
}

/// The text of a batch, after its headers, in ASCII.
std::string BatchText(std::string_view payload) {
    uint32_t headers = 0;
    std::memcpy(&headers, payload.data(), std::min<size_t>(4, payload.size()));
    std::string text;
    for (size_t at = std::min<size_t>(headers, payload.size()); at < payload.size(); at += 2)
        text += payload[at];
    return text;
}

std::string Answer(const std::string& batch, const TTdsReplies& replies) {
    if (batch.find("SQLPERF(LOGSPACE)") != std::string::npos) {
        return Packet(Columns({{"Database Name", kNVarChar},
                               {"Log Size (MB)", kFloat},
                               {"Log Space Used (%)", kFloat},
                               {"Status", kInt4}}) +
                      Row({Text("master"), Real(2), Real(99), Int(0)}) +
                      Row({Text("shop"), Real(8), Real(replies.logSpaceUsed), Int(0)}) + Done(kDoneCount, 2));
    }
    if (batch.find("sp_spaceused") != std::string::npos) {
        return Packet(
            Columns({{"database_name", kNVarChar}, {"database_size", kNVarChar}, {"unallocated space", kNVarChar}}) +
            Row({Text("shop"), Text(replies.databaseSize), Text("0.50 MB")}) + Done(kDoneCount, 1));
    }
    return Packet(Done());
}

} // namespace

CScriptedPeer::Script TdsStandIn(TTdsReplies replies) {
    return [replies](CScriptedPeer::CConnection& client) {
        for (;;) {
            std::string message;
            uint8_t type = 0;
            for (bool last = false; !last;) {
                const std::string header = client.Read(kHeaderSize);
                type = static_cast<uint8_t>(header[0]);
                last = header[1] & 1;
                const size_t length = (static_cast<uint8_t>(header[2]) << 8) | static_cast<uint8_t>(header[3]);
                message += client.Read(std::max(length, kHeaderSize) - kHeaderSize);
            }
            if (type == kPrelogin)
                client.Send(Prelogin());
            else if (type == kLogin)
                client.Send(UserName(message) == replies.refusedUser ? LoginFailed(UserName(message)) : LoginAck());
            else if (type == kBatch)
                client.Send(Answer(BatchText(message), replies));
            else if (type == kAttention)
                client.Send(Packet(Done(kDoneAttention)));
        }
    };
}
