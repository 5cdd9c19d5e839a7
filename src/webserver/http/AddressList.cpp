#include "webserver/http/AddressList.h"

#include "base/Tokenizer.h"

#include <algorithm>

namespace {

constexpr size_t kMaxEntries = 64;
constexpr size_t kMaxEntryLength = 63;
constexpr size_t kMaxTokenLength = 31;
constexpr uint32_t kAllBits = 0xFFFFFFFF;
constexpr auto kQuotes = CTokenizer::Quotes::KeepTogether;

std::string_view NextField(CTokenizer& fields) {
    const std::string_view field = fields.NextToken(kQuotes).value_or("");
    return field.size() > kMaxTokenLength ? "" : field;
}

std::optional<uint32_t> ParseAddress(std::string_view text) {
    const auto address = TAddress::Parse(text);
    if (!address || address->value == kAllBits)
        return std::nullopt;
    return address->value;
}

uint32_t MaskOfGivenOctets(uint32_t address) {
    uint32_t mask = 0;
    for (uint32_t octet = 0xFF; octet != 0; octet <<= 8) {
        if (address & octet)
            mask |= octet;
    }
    return mask;
}

} // namespace

CAddressList::CAddressList(std::string_view text) {
    for (const std::string& entryText : CTokenizer(text, "; ").RemainingTokens(kQuotes)) {
        m_blank = false;
        if (entryText.size() > kMaxEntryLength || m_entries.size() == kMaxEntries)
            break;
        if (const auto entry = ParseEntry(entryText))
            m_entries.push_back(*entry);
    }
}

bool CAddressList::Matches(TAddress client) const {
    return std::ranges::any_of(m_entries, [&](const TEntry& entry) {
        const uint32_t masked = client.value & entry.mask;
        return entry.first <= masked && masked <= entry.last;
    });
}

std::optional<CAddressList::TEntry> CAddressList::ParseEntry(std::string_view text) {
    CTokenizer fields(text, ", ");
    const std::string_view firstField = NextField(fields);
    const std::string_view secondField = NextField(fields);
    const bool isRange = firstField.starts_with('R');

    const auto first = ParseAddress(firstField.substr(isRange ? 1 : 0));
    if (!first)
        return std::nullopt;
    const auto second = isRange || !secondField.empty() ? ParseAddress(secondField) : MaskOfGivenOctets(*first);
    if (!second)
        return std::nullopt;
    if (isRange)
        return TEntry{kAllBits, *first, *second};
    return TEntry{*second, *first & *second, *first & *second};
}
