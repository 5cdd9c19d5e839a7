#pragma once

#include "script/vbscript/Engine.h"

#include <string>
#include <utility>
#include <vector>

/// The ProgIDs that CreateObject knows, each with what makes its object.
using TProgIdTable = std::vector<std::pair<std::u16string, TObjectFactory>>;

/// Scripting.Dictionary, Scripting.FileSystemObject, WScript.Shell, MSXML2.ServerXMLHTTP and
/// Halvex.VlmrChronicle.
TProgIdTable ScriptObjectTable();

/// Lets the engine's CreateObject make the objects of `table`.
void RegisterProgIds(CScriptEngine& engine, const TProgIdTable& table);

/// The object of a ProgID of `table`, without regard to case; null for one that it does not hold.
std::shared_ptr<CDispatch> CreateFromTable(const TProgIdTable& table, std::u16string_view progId);

inline void RegisterScriptObjects(CScriptEngine& engine) {
    RegisterProgIds(engine, ScriptObjectTable());
}
