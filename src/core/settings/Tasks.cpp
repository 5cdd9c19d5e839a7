#include "core/settings/Tasks.h"

#include "base/Text.h"
#include "base/Tokenizer.h"

std::vector<int> ParseIdList(std::string_view idlist) {
    constexpr size_t kMaxIdLength = 9;
    std::vector<int> ids;
    for (const std::string& entry : CTokenizer(idlist, ";").RemainingTokens(CTokenizer::Quotes::KeepTogether)) {
        if (entry.size() > kMaxIdLength)
            break;
        ids.push_back(LeadingInt(entry));
    }
    return ids;
}

std::string FormatIdList(std::span<const int> serviceIds) {
    std::string idlist;
    for (const int id : serviceIds)
        idlist += fmt::format("{};", id);
    return idlist;
}
