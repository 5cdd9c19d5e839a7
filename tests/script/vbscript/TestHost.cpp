#include "TestHost.h"

#include <fmt/format.h>

namespace {

enum : TDispId { kEcho = 1, kStatus, kTwice };

} // namespace

HResult CTestHost::GetIdOfName(std::u16string_view name, TDispId& id) {
    static constexpr TMemberName kMembers[] = {{u"Echo", kEcho}, {u"Status", kStatus}, {u"Twice", kTwice}};
    return FindMember(kMembers, name, id);
}

HResult CTestHost::Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo&) {
    switch (id) {
    case kEcho:
        for (size_t i = 0; i < args.size(); ++i)
            output += (i ? " " : "") + (args[i].IsNull() ? std::string("Null") : args[i].ToUtf8());
        output += "\n";
        return hr::kOk;
    case kStatus:
        if (kind & kInvokePut)
            status = args.back().ToLong();
        else
            result = CVariant(static_cast<int32_t>(status));
        return hr::kOk;
    case kTwice:
        // Writes into its argument, as a method with a ByRef parameter does.
        if (args.size() != 1)
            return hr::kBadParamCount;
        args[0] = CVariant(args[0].ToLong() * 2);
        return hr::kOk;
    default:
        return hr::kMemberNotFound;
    }
}

std::string RunScript(std::string_view text) {
    CScriptEngine engine;
    auto host = std::make_shared<CTestHost>();
    engine.AddNamedItem(u"Host", host, true);
    if (!engine.Execute(text)) {
        const TScriptError& error = engine.Error();
        host->output += fmt::format("error {} at line {}: {}\n", error.number ? error.number : error.code,
                                    error.line + 1, Utf8(error.description));
    }
    return host->output;
}
