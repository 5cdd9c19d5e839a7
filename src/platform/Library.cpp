#include "platform/Library.h"

#include <dlfcn.h>

CLibrary::CLibrary(const std::filesystem::path& file)
    : m_handle(Checked(dlopen((file.is_absolute() ? file : "." / file).c_str(), RTLD_NOW | RTLD_LOCAL))) {}

CLibrary::~CLibrary() {
    if (m_handle)
        dlclose(m_handle);
}

void* CLibrary::FindAddress(const char* name) {
    return m_handle ? Checked(dlsym(m_handle, name)) : nullptr;
}

void* CLibrary::Checked(void* result) {
    if (const char* error = result ? nullptr : dlerror())
        m_error = error;
    return result;
}
