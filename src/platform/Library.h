#pragma once

#include <filesystem>
#include <string>

/// A shared object that is loaded for as long as this lives. Its symbols stay its own.
class CLibrary {
public:
    /// No search is made for the file.
    explicit CLibrary(const std::filesystem::path& file);
    ~CLibrary();
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;

    explicit operator bool() const { return m_handle != nullptr; }

    /// Null when the library lacks the export, or is not loaded.
    template <typename Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

    /// The loader's words for the last failure.
    const std::string& Error() const { return m_error; }

private:
    void* FindAddress(const char* name);
    void* Checked(void* result);

    std::string m_error;
    void* m_handle;
};
