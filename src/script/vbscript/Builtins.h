#pragma once

// Helpers that the families of built-in functions share, and the tables they export.

#include "script/vbscript/Interp.h"

#include <span>

std::span<const TBuiltin> StringBuiltins();
std::span<const TBuiltin> ConversionBuiltins();
std::span<const TBuiltin> MathBuiltins();
std::span<const TBuiltin> DateBuiltins();
std::span<const TBuiltin> ArrayBuiltins();
std::span<const TBuiltin> ScriptBuiltins();

/// The objects that New and CreateObject know without a host: RegExp. Null for any other name.
std::shared_ptr<CDispatch> NewBuiltinObject(std::u16string_view name);

/// The Err object of a runtime.
std::shared_ptr<CDispatch> NewErrObject(const std::shared_ptr<CRuntime>& runtime);

/// Makes an expression text into its value in the scope of `frame`.
std::unique_ptr<TChunk> CompileExpression(CRuntime& rt, std::u16string_view text, const TFrame* scope);

namespace builtin {

inline bool Given(const CArgs& args, size_t i) {
    return i < args.size() && !args[i].Get().IsMissing();
}
inline const CVariant& Arg(const CArgs& args, size_t i) {
    return args[i].Get();
}
/// The argument without its object wrapper: the default value of an object.
inline CVariant Plain(const CArgs& args, size_t i) {
    const CVariant& value = args[i].Get();
    return value.IsObject() ? value.ValueOf() : value;
}
inline std::u16string Text(const CArgs& args, size_t i) {
    const CVariant& value = args[i].Get();
    return value.IsString() ? value.StringValue() : value.ToString();
}
inline int32_t Long(const CArgs& args, size_t i, int32_t fallback) {
    return Given(args, i) ? args[i].Get().ToLong() : fallback;
}
inline bool IsNull(const CArgs& args, size_t i) {
    return i < args.size() && args[i].Get().IsNull();
}
/// vbBinaryCompare (0) or vbTextCompare (1); above them, the binary comparison.
inline bool TextCompare(const CArgs& args, size_t i) {
    if (!Given(args, i))
        return false;
    const int32_t mode = args[i].Get().ToLong();
    if (mode < 0)
        ThrowError(5);
    return mode == 1;
}
/// The same where only vbBinaryCompare and vbTextCompare are allowed (InStr, InStrRev, Split, Replace).
inline bool StrictTextCompare(const CArgs& args, size_t i) {
    if (!Given(args, i))
        return false;
    const int32_t mode = args[i].Get().ToLong();
    if (mode != 0 && mode != 1)
        ThrowError(5);
    return mode == 1;
}

} // namespace builtin
