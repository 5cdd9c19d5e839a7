// RegExp and its Matches, Match and SubMatches, on PCRE2's UTF-16 library so that positions count the
// same units as the rest of the language.

#define PCRE2_CODE_UNIT_WIDTH 16

#include "script/vbscript/Builtins.h"

#include <pcre2.h>

namespace {

using u16 = std::u16string;

/// A read-only collection: Count, Item (the default member) and For Each.
class CCollection : public CDispatch {
public:
    enum : TDispId { kItem = 0, kCount = 1 };

    HResult GetIdOfName(std::u16string_view name, TDispId& id) override {
        static constexpr TMemberName kMembers[] = {{u"Item", kItem}, {u"Count", kCount}};
        return FindMember(kMembers, name, id);
    }

    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo&) override {
        if (kind & (kInvokePut | kInvokePutRef))
            return hr::kMemberNotFound;
        if (id == kCount) {
            result = CVariant(static_cast<int32_t>(m_items.size()));
            return hr::kOk;
        }
        if (id == kDispIdNewEnum) {
            result = CVariant(std::static_pointer_cast<CDispatch>(std::make_shared<CValueEnumerator>(m_items)));
            return hr::kOk;
        }
        if (id != kItem || args.size() != 1)
            return id == kItem ? hr::kBadParamCount : hr::kMemberNotFound;
        const int32_t index = args[0].ToLong();
        if (index < 0 || static_cast<size_t>(index) >= m_items.size())
            return hr::kInvalidArg;
        result = m_items[static_cast<size_t>(index)];
        return hr::kOk;
    }

    std::shared_ptr<CEnumerator> NewEnum() override { return std::make_shared<CValueEnumerator>(m_items); }

    std::vector<CVariant> m_items;
};

class CSubMatches final : public CCollection {
public:
    std::u16string TypeName() const override { return u"ISubMatches"; }
};

class CMatches final : public CCollection {
public:
    std::u16string TypeName() const override { return u"IMatchCollection2"; }
};

class CMatch final : public CDispatch {
public:
    enum : TDispId { kValue = 0, kFirstIndex = 1, kLength, kSubMatches };

    HResult GetIdOfName(std::u16string_view name, TDispId& id) override {
        static constexpr TMemberName kMembers[] = {
            {u"Value", kValue}, {u"FirstIndex", kFirstIndex}, {u"Length", kLength}, {u"SubMatches", kSubMatches}};
        return FindMember(kMembers, name, id);
    }

    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo&) override {
        if (kind & (kInvokePut | kInvokePutRef))
            return hr::kMemberNotFound;
        if (!args.empty())
            return hr::kBadParamCount;
        switch (id) {
        case kValue:
            result = CVariant(value);
            return hr::kOk;
        case kFirstIndex:
            result = CVariant(firstIndex);
            return hr::kOk;
        case kLength:
            result = CVariant(static_cast<int32_t>(value.size()));
            return hr::kOk;
        case kSubMatches:
            result = CVariant(std::static_pointer_cast<CDispatch>(subMatches));
            return hr::kOk;
        default:
            return hr::kMemberNotFound;
        }
    }

    std::u16string TypeName() const override { return u"IMatch2"; }

    u16 value;
    int32_t firstIndex = 0;
    std::shared_ptr<CSubMatches> subMatches = std::make_shared<CSubMatches>();
};

struct TCodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct TDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct TContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// Limits that keep a pathological pattern from running for minutes.
constexpr uint32_t kMatchLimit = 10'000'000;
constexpr uint32_t kDepthLimit = 100'000;

class CRegExp final : public CDispatch {
public:
    enum : TDispId { kPattern = 0, kIgnoreCase = 1, kGlobal, kMultiline, kTest, kExecute, kReplace };

    HResult GetIdOfName(std::u16string_view name, TDispId& id) override {
        static constexpr TMemberName kMembers[] = {
            {u"Pattern", kPattern}, {u"IgnoreCase", kIgnoreCase}, {u"Global", kGlobal},  {u"Multiline", kMultiline},
            {u"Test", kTest},       {u"Execute", kExecute},       {u"Replace", kReplace}};
        return FindMember(kMembers, name, id);
    }

    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) override {
        const bool put = kind & (kInvokePut | kInvokePutRef);
        try {
            switch (id) {
            case kPattern:
                return Property(m_pattern, put, args, result);
            case kIgnoreCase:
                return Flag(m_ignoreCase, put, args, result);
            case kGlobal:
                return Flag(m_global, put, args, result);
            case kMultiline:
                return Flag(m_multiline, put, args, result);
            case kTest:
                if (args.size() != 1)
                    return hr::kBadParamCount;
                result = CVariant(Test(args[0].ToString()));
                return hr::kOk;
            case kExecute:
                if (args.size() != 1)
                    return hr::kBadParamCount;
                result = CVariant(std::static_pointer_cast<CDispatch>(Execute(args[0].ToString())));
                return hr::kOk;
            case kReplace:
                if (args.size() != 2)
                    return hr::kBadParamCount;
                // The replacement is any value made text as an object's argument is: True is "-1".
                result = CVariant(Replace(args[0].ToString(), args[1].Type() == EVarType::Boolean
                                                                  ? u16(args[1].BoolValue() ? u"-1" : u"0")
                                                                  : args[1].ToString()));
                return hr::kOk;
            default:
                return hr::kMemberNotFound;
            }
        } catch (const CScriptError& error) {
            excep.number = error.number;
            excep.description = error.description;
            return error.code;
        }
    }

    std::u16string TypeName() const override { return u"IRegExp2"; }

private:
    HResult Property(u16& field, bool put, std::span<CVariant> args, CVariant& result) {
        if (put) {
            field = args.back().ToString();
            m_code.reset();
        } else {
            result = CVariant(field);
        }
        return hr::kOk;
    }

    HResult Flag(bool& field, bool put, std::span<CVariant> args, CVariant& result) {
        if (put) {
            field = args.back().ToBool();
            m_code.reset();
        } else {
            result = CVariant(field);
        }
        return hr::kOk;
    }

    void Compile() {
        if (m_code)
            return;
        uint32_t options = PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF;
        if (m_ignoreCase)
            options |= PCRE2_CASELESS;
        if (m_multiline)
            options |= PCRE2_MULTILINE;
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(m_pattern.data()), m_pattern.size(), options,
                                         &error, &offset, nullptr);
        if (!code)
            ThrowError(5017);
        m_code.reset(code);
        m_data.reset(pcre2_match_data_create_from_pattern(code, nullptr));
        m_context.reset(pcre2_match_context_create(nullptr));
        pcre2_set_match_limit(m_context.get(), kMatchLimit);
        pcre2_set_depth_limit(m_context.get(), kDepthLimit);
    }

    // The next match at or after `start`; false when there is none.
    bool Find(const u16& subject, size_t start, std::vector<std::pair<size_t, size_t>>& groups) {
        Compile();
        const int count = pcre2_match(m_code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start,
                                      0, m_data.get(), m_context.get());
        if (count == PCRE2_ERROR_NOMATCH)
            return false;
        if (count < 0)
            ThrowError(5017);
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(m_data.get());
        uint32_t groupCount = 0;
        pcre2_pattern_info(m_code.get(), PCRE2_INFO_CAPTURECOUNT, &groupCount);
        groups.clear();
        for (uint32_t i = 0; i <= groupCount; ++i) {
            if (static_cast<int>(i) < count && vector[2 * i] != PCRE2_UNSET)
                groups.emplace_back(vector[2 * i], vector[2 * i + 1]);
            else
                groups.emplace_back(PCRE2_UNSET, PCRE2_UNSET);
        }
        return true;
    }

    // Walks the matches as Execute and Replace see them; an empty match moves on by one unit.
    template <typename Visit>
    void EachMatch(const u16& subject, Visit visit) {
        std::vector<std::pair<size_t, size_t>> groups;
        size_t start = 0;
        while (start <= subject.size() && Find(subject, start, groups)) {
            visit(groups);
            if (!m_global)
                break;
            start = groups[0].second > groups[0].first ? groups[0].second : groups[0].second + 1;
        }
    }

    bool Test(const u16& subject) {
        std::vector<std::pair<size_t, size_t>> groups;
        return Find(subject, 0, groups);
    }

    std::shared_ptr<CMatches> Execute(const u16& subject) {
        auto matches = std::make_shared<CMatches>();
        EachMatch(subject, [&](const std::vector<std::pair<size_t, size_t>>& groups) {
            auto match = std::make_shared<CMatch>();
            match->value = subject.substr(groups[0].first, groups[0].second - groups[0].first);
            match->firstIndex = static_cast<int32_t>(groups[0].first);
            for (size_t g = 1; g < groups.size(); ++g)
                match->subMatches->m_items.push_back(
                    groups[g].first == PCRE2_UNSET
                        ? CVariant()
                        : CVariant(subject.substr(groups[g].first, groups[g].second - groups[g].first)));
            matches->m_items.emplace_back(std::static_pointer_cast<CDispatch>(match));
        });
        return matches;
    }

    // $1 to $99, $& the match, $` before it, $' after it, $$ a dollar.
    u16 Replace(const u16& subject, const u16& replacement) {
        u16 result;
        size_t copied = 0;
        EachMatch(subject, [&](const std::vector<std::pair<size_t, size_t>>& groups) {
            result.append(subject, copied, groups[0].first - copied);
            auto group = [&](size_t g) {
                if (groups[g].first != PCRE2_UNSET)
                    result.append(subject, groups[g].first, groups[g].second - groups[g].first);
            };
            for (size_t i = 0; i < replacement.size(); ++i) {
                const char16_t c = replacement[i];
                const char16_t next = i + 1 < replacement.size() ? replacement[i + 1] : 0;
                if (c != u'$' || !next) {
                    result += c;
                    continue;
                }
                if (next == u'$') {
                    result += u'$';
                    ++i;
                } else if (next == u'&') {
                    group(0);
                    ++i;
                } else if (next == u'`') {
                    result.append(subject, 0, groups[0].first);
                    ++i;
                } else if (next == u'\'') {
                    result.append(subject, groups[0].second);
                    ++i;
                } else if (next >= u'0' && next <= u'9') {
                    size_t number = next - u'0';
                    size_t used = 1;
                    if (i + 2 < replacement.size() && replacement[i + 2] >= u'0' && replacement[i + 2] <= u'9' &&
                        number * 10 + (replacement[i + 2] - u'0') < groups.size()) {
                        number = number * 10 + (replacement[i + 2] - u'0');
                        used = 2;
                    }
                    if (number >= 1 && number < groups.size()) {
                        group(number);
                        i += used;
                    } else {
                        result += c;
                    }
                } else {
                    result += c;
                }
            }
            copied = groups[0].second;
        });
        result.append(subject, copied);
        return result;
    }

    u16 m_pattern;
    bool m_ignoreCase = false;
    bool m_global = false;
    bool m_multiline = false;
    std::unique_ptr<pcre2_code, TCodeDeleter> m_code;
    std::unique_ptr<pcre2_match_data, TDataDeleter> m_data;
    std::unique_ptr<pcre2_match_context, TContextDeleter> m_context;
};

} // namespace

std::shared_ptr<CDispatch> NewBuiltinObject(std::u16string_view name) {
    if (NamesEqual(name, u"RegExp"))
        return std::make_shared<CRegExp>();
    return nullptr;
}
