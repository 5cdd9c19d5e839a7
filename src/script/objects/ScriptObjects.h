#pragma once

class CScriptEngine;

/// Lets the engine's CreateObject make the objects of this folder: Scripting.Dictionary,
/// Scripting.FileSystemObject, WScript.Shell, MSXML2.ServerXMLHTTP and Halvex.VlmrChronicle.
void RegisterScriptObjects(CScriptEngine& engine);
