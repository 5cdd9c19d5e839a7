#pragma once

#include "platform/Library.h"
#include "webserver/http/Extension.h"

#include <memory>

class CHttpRequest;
class CIocpConnection;

/// An extension module that is loaded and ready.
class CExtensionModule {
public:
    /// Null when the file is no module, or refuses.
    static std::unique_ptr<CExtensionModule> Load(const std::filesystem::path& file);
    ~CExtensionModule();

    /// False when the module leaves the answer to the server.
    bool Answer(const CHttpRequest& request, CIocpConnection& connection) const;

private:
    explicit CExtensionModule(const std::filesystem::path& file);

    CLibrary m_library;
    decltype(&InitExtention) m_init;
    decltype(&ExtentionProc) m_proc;
    decltype(&UninitExtension) m_uninit;
    bool m_ready;
};
