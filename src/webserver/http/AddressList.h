#pragma once

#include "platform/Address.h"

#include <string_view>
#include <vector>

/// Client addresses, written with ";" or blanks between the entries. An entry is a range
/// (`R10.0.0.1,10.0.0.20`), an address with a mask (`10.1.0.0,255.255.0.0`) or an address alone, in which an
/// octet of 0 stands for any value. What is no entry is passed over.
class CAddressList {
public:
    explicit CAddressList(std::string_view text = {});

    /// A list of nothing but faulty entries is not blank, and matches nobody.
    bool IsBlank() const { return m_blank; }
    bool Matches(TAddress client) const;

private:
    /// Matches the addresses that lie from `first` to `last` once they are masked.
    struct TEntry {
        uint32_t mask;
        uint32_t first;
        uint32_t last;
    };

    static std::optional<TEntry> ParseEntry(std::string_view text);

    std::vector<TEntry> m_entries;
    bool m_blank = true;
};
