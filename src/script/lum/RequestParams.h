#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The parameters of a page: "name=value" pieces joined by "&", the values URL-encoded. The first of two
/// names that differ only in case wins. Templates that list them see the order of the table's 11 chains,
/// which pages rely on, not the order of the text.
class CRequestParams {
public:
    static constexpr size_t kMaxNameUnits = 63; ///< UTF-16 units

    struct TEntry {
        std::string name;
        std::string value;
    };

    CRequestParams() = default;
    explicit CRequestParams(std::string_view text);

    /// The value, or the empty text.
    std::string Item(std::string_view name) const;

    /// Chain 0 to chain 10, the latest entry of a chain first.
    std::vector<TEntry> Entries() const;

    /// "+" becomes a blank and "%" with two hexadecimal digits a byte; another character in the place of a
    /// digit counts as 0. A "%" that the text ends before two characters stays as it is.
    static std::string Decode(std::string_view value);

private:
    static constexpr size_t kChains = 11;

    static size_t ChainOf(std::string_view name);
    const TEntry* Find(std::string_view name) const;

    std::array<std::vector<TEntry>, kChains> m_chains; ///< each with its latest entry last
};
