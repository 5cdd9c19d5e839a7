#include "script/lum/RequestParams.h"

#include "base/Text.h"

#include <QString>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

std::string CutName(std::string_view name) {
    QString units = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (units.size() > static_cast<qsizetype>(CRequestParams::kMaxNameUnits)) {
        qsizetype length = CRequestParams::kMaxNameUnits;
        if (units[length - 1].isHighSurrogate())
            --length;
        units.truncate(length);
    }
    return units.toStdString();
}

} // namespace

CRequestParams::CRequestParams(std::string_view text) {
    for (const std::string& piece : Split(text, '&')) {
        const std::string_view rest = piece;
        const size_t nameStart = rest.find_first_not_of('=');
        if (nameStart == std::string_view::npos)
            continue;
        const size_t nameEnd = std::min(rest.find('=', nameStart), rest.size());
        std::string name = CutName(rest.substr(nameStart, nameEnd - nameStart));
        const size_t valueStart = std::min(rest.find_first_not_of('=', nameEnd), rest.size());
        const size_t valueEnd = std::min(rest.find('=', valueStart), rest.size());
        if (Find(name))
            continue;
        auto& chain = m_chains[ChainOf(name)];
        chain.push_back({std::move(name), Decode(rest.substr(valueStart, valueEnd - valueStart))});
    }
}

std::string CRequestParams::Item(std::string_view name) const {
    const TEntry* entry = Find(name);
    return entry ? entry->value : std::string();
}

std::vector<CRequestParams::TEntry> CRequestParams::Entries() const {
    std::vector<TEntry> entries;
    for (const auto& chain : m_chains)
        entries.insert(entries.end(), chain.rbegin(), chain.rend());
    return entries;
}

std::string CRequestParams::Decode(std::string_view value) {
    std::string bytes;
    bytes.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            bytes += ' ';
        } else if (value[i] == '%' && i + 2 < value.size()) {
            bytes += static_cast<char>(HexValue(value[i + 1]) << 4 | HexValue(value[i + 2]));
            i += 2;
        } else {
            bytes += value[i];
        }
    }
    return ToValidUtf8(bytes);
}

size_t CRequestParams::ChainOf(std::string_view name) {
    const QString units = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    uint32_t hash = 0;
    for (const QChar unit : units) {
        char16_t c = unit.unicode();
        if (c >= 'a' && c <= 'z')
            c -= 'a' - 'A';
        hash = hash * 37 + c;
    }
    // The chain of the signed sum, taken as a remainder that is not negative.
    const int64_t remainder = static_cast<int32_t>(hash) % static_cast<int64_t>(kChains);
    return static_cast<size_t>(remainder < 0 ? remainder + kChains : remainder);
}

const CRequestParams::TEntry* CRequestParams::Find(std::string_view name) const {
    for (const TEntry& entry : m_chains[ChainOf(name)])
        if (EqualsNoCase(entry.name, name))
            return &entry;
    return nullptr;
}
