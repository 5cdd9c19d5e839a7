#include "script/vbscript/Variant.h"

#include "script/vbscript/DateTime.h"
#include "script/vbscript/Dispatch.h"
#include "script/vbscript/Engine.h"
#include "script/vbscript/Numbers.h"

#include <cmath>
#include <limits>

namespace {

const std::u16string kNoString;

[[noreturn]] void Fail(int number) {
    throw CScriptError(number);
}

int32_t DoubleToLong(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        Fail(6);
    return static_cast<int32_t>(rounded);
}

} // namespace

CScriptError::CScriptError(int errorNumber) : CScriptError(errorNumber, ScriptErrorText(errorNumber)) {}

CScriptError::CScriptError(int errorNumber, std::u16string text)
    : number(errorNumber), description(std::move(text)), code(hr::Script(errorNumber)) {}

CVariant::CVariant(std::u16string value) : m_type(EVarType::String) {
    m_ref = std::make_shared<std::u16string>(std::move(value));
}

CVariant CVariant::FromUtf8(std::string_view text) {
    return CVariant(Utf16(text));
}

// For a string, m_long holds the odd byte with bit 8 set, or 0.
CVariant CVariant::FromBytes(std::string_view bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] =
            static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    CVariant result(std::move(text));
    if (bytes.size() % 2)
        result.m_long = 0x100 | static_cast<uint8_t>(bytes.back());
    return result;
}

std::string CVariant::StringBytes() const {
    const std::u16string& text = StringValue();
    std::string bytes;
    bytes.reserve(text.size() * 2 + 1);
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    if (HasOddByte())
        bytes += static_cast<char>(m_long & 0xFF);
    return bytes;
}

CVariant::CVariant(std::shared_ptr<CDispatch> object) : m_type(EVarType::Object) {
    m_ref = std::move(object);
}

CVariant::CVariant(std::shared_ptr<CSafeArray> array) : m_type(EVarType::Array) {
    m_ref = std::move(array);
}

CVariant CVariant::Date(double oleDate) {
    CVariant v = Typed(EVarType::Date);
    v.m_double = oleDate;
    return v;
}

CVariant CVariant::ErrorCode(int32_t code) {
    CVariant v = Typed(EVarType::Error);
    v.m_long = code;
    return v;
}

bool CVariant::IsNumeric() const {
    switch (m_type) {
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
    case EVarType::Single:
    case EVarType::Double:
    case EVarType::Currency:
    case EVarType::Boolean:
    case EVarType::Empty:
        return true;
    case EVarType::String:
        if (const auto number = ParseNumber(StringValue(), CurrentLocale()))
            return !std::isinf(*number);
        return false;
    case EVarType::Object:
        try {
            return ValueOf().IsNumeric();
        } catch (const CScriptError&) {
            return false;
        }
    default:
        return false;
    }
}

const std::u16string& CVariant::StringValue() const {
    if (m_type != EVarType::String || !m_ref)
        return kNoString;
    return *static_cast<const std::u16string*>(m_ref.get());
}

std::shared_ptr<CDispatch> CVariant::ObjectValue() const {
    if (m_type != EVarType::Object)
        return nullptr;
    return std::static_pointer_cast<CDispatch>(m_ref);
}

std::shared_ptr<CSafeArray> CVariant::ArrayValue() const {
    if (m_type != EVarType::Array)
        return nullptr;
    return std::static_pointer_cast<CSafeArray>(m_ref);
}

CSafeArray& CVariant::MutableArray() {
    if (m_ref.use_count() > 1)
        m_ref = std::make_shared<CSafeArray>(*static_cast<CSafeArray*>(m_ref.get()));
    return *static_cast<CSafeArray*>(m_ref.get());
}

std::u16string& CVariant::MutableString() {
    m_long = 0;
    if (m_type != EVarType::String || !m_ref)
        *this = CVariant(std::u16string());
    else if (m_ref.use_count() > 1)
        m_ref = std::make_shared<std::u16string>(*static_cast<std::u16string*>(m_ref.get()));
    return *static_cast<std::u16string*>(m_ref.get());
}

void swap(CVariant& a, CVariant& b) noexcept {
    std::swap(a.m_type, b.m_type);
    std::swap(a.m_long, b.m_long);
    std::swap(a.m_ref, b.m_ref);
}

CVariant CVariant::ValueOf() const {
    if (m_type != EVarType::Object)
        return *this;
    CDispatch* object = ObjectPtr();
    if (!object)
        Fail(91);
    CVariant result;
    TExcepInfo excep;
    const HResult code = object->Invoke(kDispIdValue, kInvokeGet | kInvokeMethod, {}, result, excep);
    if (hr::Failed(code)) {
        if (code == hr::kMemberNotFound || code == hr::kUnknownName)
            Fail(438);
        CScriptError error(excep.number ? excep.number : 438);
        if (!excep.description.empty())
            error.description = excep.description;
        error.code = code;
        throw error;
    }
    if (result.IsObject())
        return result.ValueOf();
    return result;
}

std::u16string CVariant::ToString() const {
    switch (m_type) {
    case EVarType::Empty:
        return {};
    case EVarType::Null:
        Fail(94);
    case EVarType::Boolean:
        return m_bool ? u"True" : u"False";
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
        return FormatInteger(m_long);
    case EVarType::Single:
        return FormatSingle(m_single, CurrentLocale());
    case EVarType::Double:
        return FormatDouble(m_double, CurrentLocale());
    case EVarType::Currency:
        return FormatCurrencyUnits(m_currency, CurrentLocale());
    case EVarType::Date:
        return FormatDate(m_double, CurrentLocale());
    case EVarType::String:
        return StringValue();
    case EVarType::Object:
        return ValueOf().ToString();
    case EVarType::Error:
        return u"Error " + FormatInteger(static_cast<int32_t>(m_long));
    default:
        Fail(13);
    }
}

std::string CVariant::ToUtf8() const {
    return Utf8(ToString());
}

double CVariant::ToDouble() const {
    switch (m_type) {
    case EVarType::Empty:
        return 0;
    case EVarType::Null:
        Fail(94);
    case EVarType::Boolean:
        return m_bool ? -1 : 0;
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
        return static_cast<double>(m_long);
    case EVarType::Single:
        return m_single;
    case EVarType::Double:
    case EVarType::Date:
        return m_double;
    case EVarType::Currency:
        return static_cast<double>(m_currency) / TCurrency::kScale;
    case EVarType::String:
        if (const auto number = ParseNumber(StringValue(), CurrentLocale())) {
            // A text such as "1e999" is a number, but none that a Double holds.
            if (std::isinf(*number))
                Fail(6);
            return *number;
        }
        Fail(13);
    case EVarType::Object:
        return ValueOf().ToDouble();
    default:
        Fail(13);
    }
}

int32_t CVariant::ToLong() const {
    switch (m_type) {
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
        return static_cast<int32_t>(m_long);
    case EVarType::Boolean:
        return m_bool ? -1 : 0;
    case EVarType::Empty:
        return 0;
    default:
        return DoubleToLong(ToDouble());
    }
}

int16_t CVariant::ToInteger() const {
    const int32_t value = ToLong();
    if (value < -32768 || value > 32767)
        Fail(6);
    return static_cast<int16_t>(value);
}

std::optional<bool> BooleanText(std::u16string_view text) {
    if (NamesEqual(text, u"True") || NamesEqual(text, u"#TRUE#"))
        return true;
    if (NamesEqual(text, u"False") || NamesEqual(text, u"#FALSE#"))
        return false;
    return std::nullopt;
}

bool CVariant::ToBool() const {
    switch (m_type) {
    case EVarType::Boolean:
        return m_bool;
    case EVarType::Empty:
        return false;
    case EVarType::Null:
        Fail(94);
    case EVarType::String: {
        const std::u16string& text = StringValue();
        if (const auto boolean = BooleanText(text))
            return *boolean;
        if (const auto number = ParseNumber(text, CurrentLocale()))
            return *number != 0;
        Fail(13);
    }
    case EVarType::Object:
        return ValueOf().ToBool();
    default:
        return ToDouble() != 0;
    }
}

double CVariant::ToDate() const {
    double value = 0;
    if (m_type == EVarType::String) {
        if (const auto date = ParseDate(StringValue(), CurrentLocale()))
            value = *date;
        else if (const auto number = ParseNumber(StringValue(), CurrentLocale()))
            value = *number;
        else
            Fail(13);
    } else {
        value = ToDouble();
    }
    if (!(value >= kMinDate && value < kMaxDate + 1))
        Fail(5);
    return value;
}

namespace {

size_t ElementCount(const std::vector<CSafeArray::TBound>& bounds) {
    size_t count = 1;
    for (const CSafeArray::TBound& bound : bounds) {
        count *= static_cast<size_t>(std::max(bound.count, 0));
        if (count > kMaxArrayElements)
            Fail(7);
    }
    return bounds.empty() ? 0 : count;
}

struct TGraveyard {
    std::vector<std::vector<CVariant>> pending;
    bool draining = false;
};

} // namespace

void ReleaseDeferred(std::vector<CVariant>&& values) {
    if (values.empty())
        return;
    thread_local TGraveyard graveyard;
    graveyard.pending.push_back(std::move(values));
    if (graveyard.draining)
        return;
    graveyard.draining = true;
    while (!graveyard.pending.empty()) {
        std::vector<CVariant> batch = std::move(graveyard.pending.back());
        graveyard.pending.pop_back();
        batch.clear(); // what this frees queues its own elements here instead of recursing
    }
    graveyard.draining = false;
}

CSafeArray::CSafeArray(std::vector<TBound> bounds) : m_bounds(std::move(bounds)) {
    m_elements.resize(ElementCount(m_bounds));
}

std::shared_ptr<CSafeArray> CSafeArray::FromValues(std::vector<CVariant> values) {
    auto array = std::make_shared<CSafeArray>();
    array->m_bounds = {{0, static_cast<int32_t>(values.size())}};
    array->m_elements = std::move(values);
    return array;
}

CVariant* CSafeArray::At(std::span<const int32_t> indexes) {
    if (indexes.size() != m_bounds.size())
        return nullptr;
    // The first index varies fastest, so that ReDim Preserve can grow the last dimension in place.
    size_t offset = 0;
    size_t stride = 1;
    for (size_t d = 0; d < indexes.size(); ++d) {
        const int64_t index = static_cast<int64_t>(indexes[d]) - m_bounds[d].lower;
        if (index < 0 || index >= m_bounds[d].count)
            return nullptr;
        offset += static_cast<size_t>(index) * stride;
        stride *= static_cast<size_t>(m_bounds[d].count);
    }
    return &m_elements[offset];
}

bool CSafeArray::Resize(std::vector<TBound> bounds, bool preserve) {
    if (m_fixed || m_locks)
        return false;
    if (preserve && !m_bounds.empty()) {
        if (bounds.size() != m_bounds.size())
            return false;
        for (size_t d = 0; d + 1 < bounds.size(); ++d)
            if (bounds[d].count != m_bounds[d].count || bounds[d].lower != m_bounds[d].lower)
                return false;
        m_elements.resize(ElementCount(bounds));
        m_bounds = std::move(bounds);
        return true;
    }
    *this = CSafeArray(std::move(bounds));
    return true;
}

std::u16string Utf16(std::string_view utf8) {
    std::u16string result;
    result.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t code = 0xFFFD;
        size_t length = 1;
        if (c < 0x80) {
            code = c;
        } else {
            const int extra = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
            if (extra && i + extra < utf8.size()) {
                uint32_t value = c & (0x3F >> extra);
                bool good = true;
                for (int k = 1; k <= extra && good; ++k) {
                    const auto next = static_cast<unsigned char>(utf8[i + k]);
                    good = (next & 0xC0) == 0x80;
                    value = value << 6 | (next & 0x3F);
                }
                const uint32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
                if (good && value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
                    code = value;
                    length = static_cast<size_t>(extra) + 1;
                }
            }
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (code >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            result += static_cast<char16_t>(code);
        }
        i += length;
    }
    return result;
}

std::string Utf8(std::u16string_view utf16) {
    std::string result;
    result.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        uint32_t code = utf16[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | code >> 6);
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xE0 | code >> 12);
            result += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | code >> 18);
            result += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            result += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}
