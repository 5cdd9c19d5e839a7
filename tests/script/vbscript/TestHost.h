#pragma once

#include "script/vbscript/Dispatch.h"
#include "script/vbscript/Engine.h"

#include <string>

/// The named item "Host" of the language's tests: Echo writes its arguments, separated by blanks, as one
/// line; Status is a property that a bare `Status = 1` reaches through the global members.
class CTestHost final : public CDispatch {
public:
    HResult GetIdOfName(std::u16string_view name, TDispId& id) override;
    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) override;
    std::u16string TypeName() const override { return u"TestHost"; }

    std::string output;
    int status = 0;
};

/// Runs a script with a fresh engine and a host; the output ends with the error that stopped it, if any.
std::string RunScript(std::string_view text);
