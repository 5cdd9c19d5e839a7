#include "alerting/MessageExpander.h"

#include "base/Text.h"
#include "core/engine/AlertDelivery.h"

#include <QCoreApplication>

#include <limits>

namespace {

/// One variable: its letter, whether it takes a width, and whether its value came from the peer.
struct TVariable {
    char letter;
    std::string TMessageValues::*value;
    bool takesWidth;
    bool fromPeer;
};

constexpr TVariable kVariables[] = {
    {'g', &TMessageValues::group, true, false},    {'d', &TMessageValues::server, true, false},
    {'s', &TMessageValues::service, true, false},  {'m', &TMessageValues::message, true, true},
    {'w', &TMessageValues::status, false, false},  {'r', &TMessageValues::rtt, false, false},
    {'c', &TMessageValues::code, false, true},     {'t', &TMessageValues::kind, false, false},
    {'i', &TMessageValues::address, false, false},
};

constexpr int kNeverScanned = std::numeric_limits<int>::max();

/// A piece of the text in expansion, and the first variable that may still look at it.
struct TPiece {
    std::string text;
    int firstScan;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Splits one piece at the tokens of `variable`: the text around them stays as it was, and each token becomes
/// its value.
void ReplaceIn(const TPiece& piece, const TVariable& variable, int pass, std::string& value, bool cutsStand,
               std::vector<TPiece>& out) {
    const std::string_view text = piece.text;
    size_t literalStart = 0;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        size_t end = at + 1;
        if (variable.takesWidth)
            while (end < text.size() && IsDigit(text[end]))
                ++end;
        if (end >= text.size() || (text[end] | 0x20) != variable.letter)
            continue;
        const bool hasWidth = end > at + 1;
        const std::string replacement =
            hasWidth ? std::string(
                           CutToCharacters(value, static_cast<size_t>(LeadingInt(text.substr(at + 1, end - at - 1)))))
                     : value;
        if (at > literalStart)
            out.push_back({std::string(text.substr(literalStart, at - literalStart)), piece.firstScan});
        if (hasWidth && cutsStand)
            value = replacement;
        out.push_back({replacement, variable.fromPeer ? kNeverScanned : pass + 1});
        literalStart = end + 1;
        at = end;
    }
    if (literalStart < text.size())
        out.push_back({std::string(text.substr(literalStart)), piece.firstScan});
}

} // namespace

TMessageValues TMessageValues::Of(const TAlert& alert) {
    const CPollResult& result = alert.result;
    const bool down = result.decision == AlertDecision::Down;
    const char* status = nullptr;
    switch (result.status) {
    case EXT_STATUS_OK:
        status = QT_TRANSLATE_NOOP("ResultTexts", "Normal");
        break;
    case EXT_STATUS_FAILED:
        status = QT_TRANSLATE_NOOP("ResultTexts", "Protocol error");
        break;
    case EXT_STATUS_RTT_EXCEEDED:
    case EXT_STATUS_ERROR:
        status = QT_TRANSLATE_NOOP("ResultTexts", "Network error");
        break;
    case EXT_STATUS_CHANGED:
        status = QT_TRANSLATE_NOOP("ResultTexts", "Fatal error");
        break;
    default:
        break;
    }
    return {
        .group = alert.groupName,
        .server = alert.deviceName.empty() ? alert.address : alert.deviceName,
        .service = alert.serviceName,
        .message = result.message,
        .status = status ? QCoreApplication::translate("ResultTexts", status).toStdString() : std::string(),
        .rtt = std::to_string(result.rtt),
        .code = result.code,
        .kind = QCoreApplication::translate("CAlertSender", down ? "Down alert" : "Up alert").toStdString(),
        .address = alert.address,
    };
}

TMessageValues TMessageValues::Sample() {
    return {
        .group = "Test Group",
        .server = "Local Server",
        .service = "HTTP",
        .message = "This is test message",
        .status = QCoreApplication::translate("ResultTexts", "Network error").toStdString(),
        .rtt = "1000",
        .code = "403",
        .kind = QCoreApplication::translate("CAlertSender", "Down alert").toStdString(),
        .address = "127.0.0.1",
        .cutsStand = true,
    };
}

namespace {

/// Expands the text, and keeps in `values` what a cut left of them.
std::string Expand(std::string_view text, TMessageValues& values) {
    std::vector<TPiece> pieces = {{std::string(text), 0}};
    for (int pass = 0; pass < static_cast<int>(std::size(kVariables)); ++pass) {
        const TVariable& variable = kVariables[pass];
        std::vector<TPiece> next;
        for (const TPiece& piece : pieces) {
            if (piece.firstScan <= pass)
                ReplaceIn(piece, variable, pass, values.*variable.value, values.cutsStand, next);
            else
                next.push_back(piece);
        }
        pieces = std::move(next);
    }
    std::string expanded;
    for (const TPiece& piece : pieces)
        expanded += piece.text;
    return expanded;
}

} // namespace

std::string ExpandMessage(std::string_view text, const TMessageValues& values) {
    TMessageValues kept = values;
    return Expand(text, kept);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::vector<std::string> ExpandWords(std::string_view text, const TMessageValues& values) {
    std::vector<std::string> words = SplitWords(text);
    TMessageValues kept = values;
    for (std::string& word : words)
        word = Expand(word, kept);
    return words;
}
