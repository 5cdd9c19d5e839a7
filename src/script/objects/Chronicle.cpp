#include "script/objects/Chronicle.h"

#include "platform/Errors.h"

namespace {

enum ReaderMember : TDispId { kOpen = 1, kClose, kRead };
constexpr TMemberName kReaderMembers[] = {{u"Open", kOpen}, {u"Close", kClose}, {u"Read", kRead}};

enum SetMember : TDispId { kEof = 1, kMoveNext, kLog };
constexpr TMemberName kSetMembers[] = {{u"EOF", kEof}, {u"MoveNext", kMoveNext}, {u"Log", kLog}};

enum LogMember : TDispId { kPollTime = 1, kNetError, kWarning, kRtt, kRetCode, kRetMsg };
constexpr TMemberName kLogMembers[] = {{u"PollTime", kPollTime}, {u"NetError", kNetError}, {u"Warning", kWarning},
                                       {u"RTT", kRtt},           {u"RetCode", kRetCode},   {u"RetMsg", kRetMsg}};

/// The current record of a set, read when a property is asked for: one taken before MoveNext shows the next.
class CVlmrLog final : public CScriptObject {
public:
    explicit CVlmrLog(std::shared_ptr<CLogSet> set) : CScriptObject(u"VlmrLog", kLogMembers), m_set(std::move(set)) {}

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> /*args*/) override {
        NoPut(kind);
        const TPollingLog& record = m_set->Current();
        switch (id) {
        case kPollTime:
            return CVariant::Date(record.pollTime);
        case kNetError:
            return static_cast<int32_t>(0);
        case kWarning:
            return static_cast<int32_t>(record.status);
        case kRtt:
            return static_cast<int32_t>(record.rtt);
        case kRetCode:
            return CVariant::FromUtf8(record.retCode);
        case kRetMsg:
            return CVariant::FromUtf8(m_set->Message());
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    std::shared_ptr<CLogSet> m_set;
};

class CVlmrLogSet final : public CScriptObject {
public:
    explicit CVlmrLogSet(std::shared_ptr<CLogSet> set)
        : CScriptObject(u"VlmrLogSet", kSetMembers), m_set(std::move(set)) {}

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> /*args*/) override {
        NoPut(kind);
        switch (id) {
        case kEof:
            return m_set->AtEnd();
        case kMoveNext:
            m_set->MoveNext();
            // Only the step that ends the set tells why it ended early, or why texts were missing.
            if (m_set->AtEnd() && m_set->Trouble() && !std::exchange(m_told, true))
                throw TObjectError{hr::kFail, Utf16(DescribeTrouble(*m_set->Trouble()))};
            return {};
        case kLog:
            return ToVariant(std::make_shared<CVlmrLog>(m_set));
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    std::shared_ptr<CLogSet> m_set;
    bool m_told = false;
};

} // namespace

CChronicle::CChronicle() : CScriptObject(u"VlmrChronicle", kReaderMembers) {
    SetErrorSource(std::u16string(kProgId));
}

CVariant CChronicle::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kOpen:
        NeedArgs(args, 2);
        if (m_reader.Open({args[0].ToUtf8(), args[1].ToUtf8()}))
            return true;
        if (!m_reader.Troubles().empty())
            throw TObjectError{hr::kFail, Utf16(DescribeTrouble(m_reader.Troubles().front()))};
        return false;
    case kClose:
        m_reader.Close();
        return {};
    case kRead:
        NeedArgs(args, 1);
        if (const auto set = m_reader.Read(args[0].ToLong()); set->AtEnd() && set->Trouble())
            throw TObjectError{hr::kFail, Utf16(DescribeTrouble(*set->Trouble()))};
        else
            return ToVariant(std::make_shared<CVlmrLogSet>(set));
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
