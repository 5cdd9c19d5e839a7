#pragma once

#include "script/objects/LogReader.h"
#include "script/objects/ScriptObject.h"

/// Halvex.VlmrChronicle: lets a script read one day's polling log, service by service. Its record sets share
/// the day, so a set that outlives the reader ends and never fails.
class CChronicle final : public CScriptObject {
public:
    static constexpr std::u16string_view kProgId = u"Halvex.VlmrChronicle";

    CChronicle();

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    CLogReader m_reader;
};
