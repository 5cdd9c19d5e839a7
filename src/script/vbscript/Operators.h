#pragma once

#include "script/vbscript/Variant.h"

// The language's operators on variants, with its rules of promotion, overflow and Null. Each throws
// CScriptError (6 overflow, 11 division by zero, 13 type mismatch) where the language fails.

enum class EArith { Add, Subtract, Multiply };

CVariant Arith(EArith op, const CVariant& a, const CVariant& b);
CVariant Divide(const CVariant& a, const CVariant& b);
CVariant IntDivide(const CVariant& a, const CVariant& b);
CVariant Modulo(const CVariant& a, const CVariant& b);
CVariant Power(const CVariant& a, const CVariant& b);
CVariant Negate(const CVariant& a);
CVariant Concat(const CVariant& a, const CVariant& b);

enum class ELogic { And, Or, Xor, Eqv, Imp };
CVariant Logic(ELogic op, const CVariant& a, const CVariant& b);
CVariant Not(const CVariant& a);

/// The order of two values: -1, 0 or 1, or kCompareNull when either is Null. A literal operand
/// decides how a number meets a string: the other side is converted to its type.
constexpr int kCompareNull = 2;
struct TCompareHints {
    bool textCompare = false;
    bool leftLiteral = false;
    bool rightLiteral = false;
};
int Compare(const CVariant& a, const CVariant& b, TCompareHints hints = {});

/// The comparison of strings as StrComp and InStr make it; text comparison ignores case.
int CompareStrings(std::u16string_view a, std::u16string_view b, bool textCompare);
char16_t FoldCase(char16_t c);
