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

void RegisterScriptObjects(CScriptEngine& engine) {
    engine.RegisterProgId(u"Scripting.Dictionary", Factory<CDictionary>());
    engine.RegisterProgId(u"Scripting.FileSystemObject", Factory<CFileSystem>());
    engine.RegisterProgId(u"WScript.Shell", Factory<CShell>());
    for (const char16_t* progId : {u"MSXML2.ServerXMLHTTP", u"MSXML2.ServerXMLHTTP.3.0", u"MSXML2.ServerXMLHTTP.6.0"})
        engine.RegisterProgId(progId, Factory<CXmlHttp>());
    engine.RegisterProgId(CChronicle::kProgId, Factory<CChronicle>());
    engine.RegisterProgId(u"Halvex.VlmrChronicle.1", Factory<CChronicle>());
}
