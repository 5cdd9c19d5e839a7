#pragma once

#include "script/vbscript/Variant.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

/// Result codes of script objects. They keep the numbers that scripts and callers know, so that
/// Err.Number shows the same figure wherever an error came from.
using HResult = int32_t;

namespace hr {
constexpr HResult kOk = 0;
constexpr HResult kFalse = 1;
constexpr HResult kNotImplemented = static_cast<HResult>(0x80004001);
constexpr HResult kFail = static_cast<HResult>(0x80004005);
constexpr HResult kUnexpected = static_cast<HResult>(0x8000FFFF);
constexpr HResult kInvalidArg = static_cast<HResult>(0x80070057);
constexpr HResult kOutOfMemory = static_cast<HResult>(0x8007000E);
constexpr HResult kAccessDenied = static_cast<HResult>(0x80070005);
constexpr HResult kMemberNotFound = static_cast<HResult>(0x80020003);
constexpr HResult kTypeMismatch = static_cast<HResult>(0x80020005);
constexpr HResult kUnknownName = static_cast<HResult>(0x80020006);
constexpr HResult kException = static_cast<HResult>(0x80020009);
constexpr HResult kBadIndex = static_cast<HResult>(0x8002000B);
constexpr HResult kBadParamCount = static_cast<HResult>(0x8002000E);
constexpr HResult kParamNotOptional = static_cast<HResult>(0x8002000F);

/// The code of the language's error `number` (for example 9, subscript out of range).
constexpr HResult Script(int number) {
    return static_cast<HResult>(0x800A0000u | static_cast<uint32_t>(number & 0xFFFF));
}
constexpr bool Failed(HResult code) {
    return code < 0;
}
} // namespace hr

/// A member's number within one object. 0 is the default member; -4 gives the enumerator for For Each.
using TDispId = int32_t;
constexpr TDispId kDispIdValue = 0;
constexpr TDispId kDispIdNewEnum = -4;
constexpr TDispId kDispIdUnknown = -1;

/// How a member is reached. A call `obj.Item(1)` in a script may be either a method or a property get:
/// the engine passes both bits, and the object answers as it is able.
enum EInvoke : uint32_t {
    kInvokeMethod = 1,
    kInvokeGet = 2,
    kInvokePut = 4,
    kInvokePutRef = 8,
};

/// What an object says about an error that it raised, beyond the code.
struct TExcepInfo {
    std::u16string source;
    std::u16string description;
    /// The language's error number, when it is one (5, 9, 13 ...); 0 means: take it from the code.
    int number = 0;
    std::u16string helpFile;
    int32_t helpContext = 0;
};

class CEnumerator;

/// Everything a script can reach is a CDispatch: the host's named items, the objects of CreateObject,
/// and the instances of script classes. An object is used by one thread at a time.
class CDispatch : public std::enable_shared_from_this<CDispatch> {
public:
    virtual ~CDispatch() = default;

    /// Finds a member by name, without regard to case. Unknown names give kUnknownName.
    virtual HResult GetIdOfName(std::u16string_view name, TDispId& id) = 0;

    /// Calls the member `id`. `args` come in the order of the script (first argument first); for a put
    /// the value to store is the last of them. A method may write into an argument: the engine carries
    /// that back to the variable that the script passed (ByRef). `result` is Empty on entry; on a failure
    /// the object may fill `excep`.
    virtual HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result,
                           TExcepInfo& excep) = 0;

    /// What TypeName shows for the object.
    virtual std::u16string TypeName() const { return u"Object"; }

    /// The enumerator for For Each; by default the one that member kDispIdNewEnum returns.
    virtual std::shared_ptr<CEnumerator> NewEnum();
};

/// Walks a collection for For Each.
class CEnumerator : public CDispatch {
public:
    /// False at the end; then `value` is unchanged.
    virtual bool Next(CVariant& value) = 0;
    virtual void Reset() {}

    HResult GetIdOfName(std::u16string_view, TDispId&) override { return hr::kUnknownName; }
    HResult Invoke(TDispId, uint32_t, std::span<CVariant>, CVariant&, TExcepInfo&) override {
        return hr::kMemberNotFound;
    }
};

/// An enumerator over a snapshot of values.
class CValueEnumerator final : public CEnumerator {
public:
    explicit CValueEnumerator(std::vector<CVariant> values) : m_values(std::move(values)) {}
    bool Next(CVariant& value) override;
    void Reset() override { m_next = 0; }

private:
    std::vector<CVariant> m_values;
    size_t m_next = 0;
};

/// Helpers for objects that keep a table of member names.
struct TMemberName {
    std::u16string_view name;
    TDispId id;
};

/// Looks `name` up in `members` without regard to ASCII case.
HResult FindMember(std::span<const TMemberName> members, std::u16string_view name, TDispId& id);

/// Compares names as the language does: without regard to case.
bool NamesEqual(std::u16string_view a, std::u16string_view b);
