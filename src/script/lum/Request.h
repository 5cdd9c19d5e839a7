#pragma once

#include "script/lum/RequestParams.h"
#include "script/objects/ScriptObject.h"

/// The named item Request of a page (also Lum.Request): the page's parameters by name, and as a collection of
/// Name and Value pairs in the order of the table.
class CRequest final : public CScriptObject {
public:
    CRequest();

    void SetParam(std::string_view text) { m_params = CRequestParams(text); }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    CRequestParams m_params;
};
