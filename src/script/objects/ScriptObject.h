#pragma once

#include "script/vbscript/Dispatch.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

/// The language's error numbers that script objects raise.
namespace vb {
constexpr int kInvalidCall = 5;
constexpr int kOutOfMemory = 7;
constexpr int kSubscript = 9;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kFileExists = 58;
constexpr int kDeviceUnavailable = 68;
constexpr int kPastEnd = 62;
constexpr int kPermissionDenied = 70;
constexpr int kPathNotFound = 76;
constexpr int kCannotCreateObject = 429;
constexpr int kNoSuchMember = 438;
constexpr int kWrongArgumentCount = 450;
constexpr int kKeyExists = 457;
constexpr int kElementNotFound = 32811;
} // namespace vb

/// What a member of a script object raises: a code that keeps its number, and a text for Err.Description.
struct TObjectError {
    HResult code;
    std::u16string description;
};

/// The language's error `number`, with its usual text unless another is given.
[[noreturn]] void RaiseScriptError(int number, std::u16string description = {});

/// A failure of the system (a CSystemError) as scripts see it: the error number keeps its value.
[[noreturn]] void RaiseSystemError(int code, std::string_view text);

/// A script object whose members are found in a table of names. Whatever a member throws becomes an error of
/// the calling script, with this object's source.
class CScriptObject : public CDispatch {
public:
    HResult GetIdOfName(std::u16string_view name, TDispId& id) final;
    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) final;
    std::u16string TypeName() const override { return m_typeName; }

protected:
    /// `collections` take no arguments themselves and return an object: `Arguments(0)` is the item 0 of what
    /// `Arguments` returns.
    CScriptObject(std::u16string typeName, std::span<const TMemberName> members,
                  std::initializer_list<TDispId> collections = {})
        : m_typeName(std::move(typeName)), m_source(m_typeName), m_members(members), m_collections(collections) {}

    /// What Err.Source shows for this object's errors; by default its type name.
    void SetErrorSource(std::u16string source) { m_source = std::move(source); }
    /// The objects of the scripting runtime (Dictionary, the file system) raise their errors as the language's
    /// own: Err.Source shows "Microsoft VBScript runtime error".
    void SetRuntimeErrorSource();

    /// One member. For a put, the value is the last argument.
    virtual CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) = 0;

private:
    std::u16string m_typeName;
    std::u16string m_source;
    std::span<const TMemberName> m_members;
    std::vector<TDispId> m_collections;
};

/// An object as a script value.
inline CVariant ToVariant(std::shared_ptr<CDispatch> object) {
    return CVariant(std::move(object));
}

/// Argument `index`, or Missing when the script left it out.
const CVariant& Arg(std::span<CVariant> args, size_t index);
bool IsGiven(std::span<CVariant> args, size_t index);

/// Raises error 450 ("Wrong number of arguments") unless at least `count` are given.
void NeedArgs(std::span<CVariant> args, size_t count);

/// Raises error 438 ("Object doesn't support this property or method") for a put of a read-only member.
void NoPut(uint32_t kind);

/// The last argument of a put.
const CVariant& PutValue(std::span<CVariant> args);

inline bool IsPut(uint32_t kind) {
    return (kind & (kInvokePut | kInvokePutRef)) != 0;
}
