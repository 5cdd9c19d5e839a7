#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CDispatch;
class CSafeArray;

/// A script error with the language's number, thrown through the interpreter and by conversions.
/// `code` is hr::Script(number) unless an object gave its own result code.
struct CScriptError {
    int number = 0;
    std::u16string description;
    std::u16string source;
    int32_t code = 0;
    std::u16string helpFile;
    int32_t helpContext = 0;
    /// Where it happened, counted from 0; -1 until the statement that raised it is known.
    int line = -1;
    int column = 0;

    explicit CScriptError(int errorNumber);
    CScriptError(int errorNumber, std::u16string text);
};

/// The subtypes of a variant, with the numbers that VarType reports.
enum class EVarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 0x2000,
};

/// Currency is a 64-bit count of ten-thousandths.
struct TCurrency {
    int64_t units = 0;
    static constexpr int64_t kScale = 10000;
};

/// A script value. Strings are UTF-16 and shared until written; arrays are values that are copied when
/// written while shared; objects are shared references. A variant belongs to one thread at a time.
class CVariant {
public:
    CVariant() = default;
    // Numbers hold no reference: copying them touches no reference count.
    CVariant(const CVariant& other) : m_type(other.m_type) {
        m_long = other.m_long;
        if (other.m_ref)
            m_ref = other.m_ref;
    }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copying a variant onto itself writes what it holds.
    CVariant& operator=(const CVariant& other) {
        m_type = other.m_type;
        m_long = other.m_long;
        if (other.m_ref || m_ref)
            m_ref = other.m_ref;
        return *this;
    }
    CVariant(CVariant&& other) noexcept : m_type(other.m_type), m_ref(std::move(other.m_ref)) { m_long = other.m_long; }
    CVariant& operator=(CVariant&& other) noexcept {
        m_type = other.m_type;
        m_long = other.m_long;
        if (other.m_ref || m_ref)
            m_ref = std::move(other.m_ref);
        return *this;
    }
    ~CVariant() = default;
    CVariant(bool value) : m_type(EVarType::Boolean) { m_bool = value; }
    CVariant(uint8_t value) : m_type(EVarType::Byte) { m_long = value; }
    CVariant(int16_t value) : m_type(EVarType::Integer) { m_long = value; }
    CVariant(int32_t value) : m_type(EVarType::Long) { m_long = value; }
    CVariant(float value) : m_type(EVarType::Single) { m_single = value; }
    CVariant(double value) : m_type(EVarType::Double) { m_double = value; }
    CVariant(TCurrency value) : m_type(EVarType::Currency) { m_currency = value.units; }
    CVariant(std::u16string value);
    CVariant(std::u16string_view value) : CVariant(std::u16string(value)) {}
    CVariant(const char16_t* value) : CVariant(std::u16string(value)) {}
    /// UTF-8 text.
    static CVariant FromUtf8(std::string_view text);
    /// A string made of bytes, two to a unit, low byte first. An odd last byte is kept beside the units:
    /// it counts for the byte functions and for joining strings, not as a character.
    static CVariant FromBytes(std::string_view bytes);
    /// An object reference; a null pointer is Nothing.
    CVariant(std::shared_ptr<CDispatch> object);
    CVariant(std::shared_ptr<CSafeArray> array);

    static CVariant Null() { return Typed(EVarType::Null); }
    static CVariant Nothing() { return CVariant(std::shared_ptr<CDispatch>()); }
    /// An OLE date: days since 30 December 1899, the fraction being the time of day.
    static CVariant Date(double oleDate);
    /// The Error subtype; a missing optional argument is the error 0x80020004.
    static CVariant ErrorCode(int32_t code);
    static CVariant Missing() { return ErrorCode(static_cast<int32_t>(0x80020004)); }

    EVarType Type() const { return m_type; }
    bool IsEmpty() const { return m_type == EVarType::Empty; }
    bool IsNull() const { return m_type == EVarType::Null; }
    bool IsObject() const { return m_type == EVarType::Object; }
    bool IsArray() const { return m_type == EVarType::Array; }
    bool IsString() const { return m_type == EVarType::String; }
    bool IsMissing() const { return m_type == EVarType::Error && m_long == static_cast<int32_t>(0x80020004); }
    bool IsNumeric() const;

    // Raw access; each is only meaningful for its own subtype.
    bool BoolValue() const { return m_bool; }
    int32_t LongValue() const { return static_cast<int32_t>(m_long); }
    float SingleValue() const { return m_single; }
    double DoubleValue() const { return m_double; }
    int64_t CurrencyUnits() const { return m_currency; }
    const std::u16string& StringValue() const;
    /// Nothing gives a null pointer, and so does a variant that is not an object.
    std::shared_ptr<CDispatch> ObjectValue() const;
    std::shared_ptr<CSafeArray> ArrayValue() const;
    /// The same without taking a reference, for a look while the variant lives.
    CDispatch* ObjectPtr() const { return m_type == EVarType::Object ? static_cast<CDispatch*>(m_ref.get()) : nullptr; }
    CSafeArray* ArrayPtr() const { return m_type == EVarType::Array ? static_cast<CSafeArray*>(m_ref.get()) : nullptr; }
    /// The array to write: a private copy when it is shared.
    CSafeArray& MutableArray();
    /// The string to write: a private copy when it is shared.
    std::u16string& MutableString();
    /// Whether a string holds a byte beyond its units (see FromBytes).
    bool HasOddByte() const { return m_type == EVarType::String && m_long != 0; }
    /// The bytes of a string, an odd last byte included.
    std::string StringBytes() const;

    /// Conversions as the language's CStr, CLng and the like do them. They throw CScriptError with the
    /// language's number (13 type mismatch, 6 overflow, 94 invalid use of Null) when they cannot.
    std::u16string ToString() const;
    std::string ToUtf8() const;
    int32_t ToLong() const;
    int16_t ToInteger() const;
    double ToDouble() const;
    bool ToBool() const;
    /// The OLE date that the value stands for.
    double ToDate() const;

    /// The value behind an object's default member, or the variant itself when it is no object.
    CVariant ValueOf() const;

    friend void swap(CVariant& a, CVariant& b) noexcept;

private:
    static CVariant Typed(EVarType type) {
        CVariant v;
        v.m_type = type;
        return v;
    }

    EVarType m_type = EVarType::Empty;
    union {
        bool m_bool;
        int64_t m_long = 0;
        int64_t m_currency;
        float m_single;
        double m_double;
    };
    std::shared_ptr<void> m_ref;

    friend class CVariantAccess;
};

/// The longest string and the largest array that a script may make (errors 14 and 7 beyond).
constexpr size_t kMaxStringLength = size_t{1} << 27;
constexpr size_t kMaxArrayElements = size_t{1} << 24;

/// Destroys values without recursion, however deeply arrays and objects nest within each other.
void ReleaseDeferred(std::vector<CVariant>&& values);

/// An array of variants with one or more dimensions, each counted from 0 (or the lower bound it was given).
class CSafeArray {
public:
    struct TBound {
        int32_t lower = 0;
        int32_t count = 0;
    };

    CSafeArray() = default;
    explicit CSafeArray(std::vector<TBound> bounds);
    CSafeArray(const CSafeArray&) = default;
    CSafeArray& operator=(const CSafeArray&) = default;
    CSafeArray(CSafeArray&&) = default;
    CSafeArray& operator=(CSafeArray&&) = default;
    ~CSafeArray() { ReleaseDeferred(std::move(m_elements)); }
    static std::shared_ptr<CSafeArray> FromValues(std::vector<CVariant> values);

    size_t Dimensions() const { return m_bounds.size(); }
    const std::vector<TBound>& Bounds() const { return m_bounds; }
    /// Fixed arrays (Dim a(3)) cannot be resized; ReDim makes dynamic ones.
    bool IsFixed() const { return m_fixed; }
    void SetFixed(bool fixed) { m_fixed = fixed; }
    /// A dynamic copy, unlocked.
    CSafeArray Unfixed() const {
        CSafeArray copy;
        copy.m_bounds = m_bounds;
        copy.m_elements = m_elements;
        return copy;
    }
    /// Locked while For Each walks it or while an element is passed by reference.
    int Locks() const { return m_locks; }
    void Lock() { ++m_locks; }
    void Unlock() { --m_locks; }

    /// Null when an index lies outside its bound or the number of indexes is wrong.
    CVariant* At(std::span<const int32_t> indexes);
    std::vector<CVariant>& Elements() { return m_elements; }
    const std::vector<CVariant>& Elements() const { return m_elements; }

    /// Resizes, keeping what lies in the new bounds when `preserve` (then only the last dimension may change).
    /// Returns false when the change is not allowed.
    bool Resize(std::vector<TBound> bounds, bool preserve);

private:
    std::vector<TBound> m_bounds;
    std::vector<CVariant> m_elements;
    bool m_fixed = false;
    int m_locks = 0;
};

/// "True", "False", "#TRUE#" and "#FALSE#" in any case, the texts that are Booleans; nothing for any other.
std::optional<bool> BooleanText(std::u16string_view text);

/// UTF-8 and UTF-16 at the edges of the interpreter. Bad sequences become U+FFFD.
std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);
