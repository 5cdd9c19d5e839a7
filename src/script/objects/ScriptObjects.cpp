#include "script/objects/ScriptObjects.h"

#include "script/objects/Chronicle.h"
#include "script/objects/Dictionary.h"
#include "script/objects/FileSystem.h"
#include "script/objects/Shell.h"
#include "script/objects/XmlHttp.h"
#include "script/vbscript/Engine.h"

namespace {

template <typename TObject>
TObjectFactory Factory() {
    return [] { return std::make_shared<TObject>(); };
}

} // namespace

TProgIdTable ScriptObjectTable() {
    TProgIdTable table = {
        {u"Scripting.Dictionary", Factory<CDictionary>()},
        {u"Scripting.FileSystemObject", Factory<CFileSystem>()},
        {u"WScript.Shell", Factory<CShell>()},
        {std::u16string(CChronicle::kProgId), Factory<CChronicle>()},
        {u"Halvex.VlmrChronicle.1", Factory<CChronicle>()},
    };
    for (const char16_t* progId : {u"MSXML2.ServerXMLHTTP", u"MSXML2.ServerXMLHTTP.3.0", u"MSXML2.ServerXMLHTTP.6.0"})
        table.emplace_back(progId, Factory<CXmlHttp>());
    return table;
}

void RegisterProgIds(CScriptEngine& engine, const TProgIdTable& table) {
    for (const auto& [progId, factory] : table)
        engine.RegisterProgId(progId, factory);
}

std::shared_ptr<CDispatch> CreateFromTable(const TProgIdTable& table, std::u16string_view progId) {
    for (const auto& [name, factory] : table)
        if (NamesEqual(name, progId))
            return factory();
    return nullptr;
}
