// Arrays and the functions that tell subtypes.

#include "script/vbscript/Builtins.h"

using namespace builtin;

namespace {

CVariant Array(TFrame&, CArgs& args) {
    std::vector<CVariant> values;
    values.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        values.push_back(Arg(args, i));
    return CVariant(CSafeArray::FromValues(std::move(values)));
}

const CSafeArray::TBound& Bound(CArgs& args) {
    const CVariant& value = Arg(args, 0);
    if (!value.IsArray())
        ThrowError(13);
    const auto& array = value.ArrayValue();
    const int32_t dimension = Long(args, 1, 1);
    if (dimension < 1 || static_cast<size_t>(dimension) > array->Dimensions())
        ThrowError(9);
    return array->Bounds()[static_cast<size_t>(dimension) - 1];
}

CVariant LBound(TFrame&, CArgs& args) {
    return CVariant(Bound(args).lower);
}

CVariant UBound(TFrame&, CArgs& args) {
    const CSafeArray::TBound& bound = Bound(args);
    return CVariant(bound.lower + bound.count - 1);
}

CVariant IsArray(TFrame&, CArgs& args) {
    return CVariant(Arg(args, 0).IsArray());
}

CVariant IsEmpty(TFrame&, CArgs& args) {
    return CVariant(Arg(args, 0).IsEmpty());
}

CVariant IsNullFn(TFrame&, CArgs& args) {
    return CVariant(Arg(args, 0).IsNull());
}

CVariant IsNumeric(TFrame&, CArgs& args) {
    const CVariant& value = Arg(args, 0);
    if (value.Type() == EVarType::Date)
        return CVariant(false);
    return CVariant(value.IsNumeric());
}

CVariant IsObject(TFrame&, CArgs& args) {
    return CVariant(Arg(args, 0).IsObject());
}

std::u16string NameOfType(const CVariant& value) {
    switch (value.Type()) {
    case EVarType::Empty:
        return u"Empty";
    case EVarType::Null:
        return u"Null";
    case EVarType::Integer:
        return u"Integer";
    case EVarType::Long:
        return u"Long";
    case EVarType::Single:
        return u"Single";
    case EVarType::Double:
        return u"Double";
    case EVarType::Currency:
        return u"Currency";
    case EVarType::Date:
        return u"Date";
    case EVarType::String:
        return u"String";
    case EVarType::Boolean:
        return u"Boolean";
    case EVarType::Byte:
        return u"Byte";
    case EVarType::Error:
        return u"Error";
    case EVarType::Array:
        return u"Variant()";
    case EVarType::Object:
        return value.ObjectValue() ? value.ObjectValue()->TypeName() : u"Nothing";
    default:
        return u"Unknown";
    }
}

CVariant TypeName(TFrame&, CArgs& args) {
    return CVariant(NameOfType(Arg(args, 0)));
}

CVariant VarType(TFrame&, CArgs& args) {
    const CVariant& value = Arg(args, 0);
    if (value.IsArray())
        return CVariant(static_cast<int16_t>(static_cast<int>(EVarType::Array) | static_cast<int>(EVarType::Variant)));
    if (value.IsObject() && value.ObjectValue()) {
        // An object with a default value reports the type of that value.
        try {
            const CVariant inner = value.ValueOf();
            return CVariant(static_cast<int16_t>(inner.Type()));
        } catch (const CScriptError&) {
            return CVariant(static_cast<int16_t>(EVarType::Object));
        }
    }
    return CVariant(static_cast<int16_t>(value.Type()));
}

constexpr TBuiltin kBuiltins[] = {
    {u"array", 0, 1 << 20, Array},   {u"lbound", 1, 2, LBound},     {u"ubound", 1, 2, UBound},
    {u"isarray", 1, 1, IsArray},     {u"isempty", 1, 1, IsEmpty},   {u"isnull", 1, 1, IsNullFn},
    {u"isnumeric", 1, 1, IsNumeric}, {u"isobject", 1, 1, IsObject}, {u"typename", 1, 1, TypeName},
    {u"vartype", 1, 1, VarType},
};

} // namespace

std::span<const TBuiltin> ArrayBuiltins() {
    return kBuiltins;
}
