#include "webserver/http/ExtensionModule.h"

#include "webserver/http/HttpRequest.h"
#include "webserver/http/IocpConnection.h"

namespace {

struct TContext {
    const CHttpRequest& request;
    CIocpConnection& connection;
};

int WriteClient(void* context, const char* data, int length) {
    return !data || length <= 0 ||
           static_cast<TContext*>(context)->connection.Send({data, static_cast<size_t>(length)});
}

int GetHeader(void* context, const char* name, char* buffer, int size) {
    const auto value = static_cast<TContext*>(context)->request.Header(name);
    if (size > 0)
        buffer[value.value_or("").copy(buffer, size - 1)] = '\0';
    return value.has_value();
}

} // namespace

std::unique_ptr<CExtensionModule> CExtensionModule::Load(const std::filesystem::path& file) {
    std::unique_ptr<CExtensionModule> module(new CExtensionModule(file));
    return module->m_ready ? std::move(module) : nullptr;
}

CExtensionModule::CExtensionModule(const std::filesystem::path& file)
    : m_library(file),
      m_init(m_library.Find<decltype(InitExtention)>("InitExtention")),
      m_proc(m_library.Find<decltype(ExtentionProc)>("ExtentionProc")),
      m_uninit(m_library.Find<decltype(UninitExtension)>("UninitExtension")),
      m_ready(m_init && m_proc && m_uninit && m_init() != 0) {}

CExtensionModule::~CExtensionModule() {
    if (m_ready)
        m_uninit();
}

bool CExtensionModule::Answer(const CHttpRequest& request, CIocpConnection& connection) const {
    TContext context{request, connection};
    TExtensionControlBlock block{.context = &context,
                                 .method = request.Method().c_str(),
                                 .query = request.Query().c_str(),
                                 .unset = {},
                                 .WriteClient = WriteClient,
                                 .GetHeader = GetHeader};
    return m_proc(&block) == 0;
}
