#pragma once

#include "platform/Descriptor.h"
#include "script/objects/ScriptObject.h"

#include <filesystem>
#include <functional>

/// How a text file is opened, with the numbers that scripts pass.
enum class IoMode : int { Reading = 1, Writing = 2, Appending = 8 };

/// The encoding of a text file: UTF-8 (0 and -2), or UTF-16 little-endian (-1).
enum class TextFormat : int { Default = -2, Unicode = -1, Ascii = 0 };

/// A TextStream over a file, or over what a program wrote (a stream that only reads). Line ends of any kind
/// are read; WriteLine ends a line with CR LF.
class CTextStream final : public CScriptObject {
public:
    /// Throws a TObjectError when the file cannot be opened as asked.
    CTextStream(const std::filesystem::path& path, IoMode mode, bool create, TextFormat format);

    /// Reads the UTF-8 text that `load` gives when it is first needed: what a program writes, once it has
    /// ended.
    explicit CTextStream(std::function<std::string()> load);

    /// Writes UTF-8 to `output`, a standard output or error.
    explicit CTextStream(CDescriptor output);

    ~CTextStream() override;

    /// What Close does for the script.
    void Close();

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    void NeedReading();
    bool AtEnd();
    void NeedWriting() const;
    void Write(std::u16string_view text);
    std::u16string Take(size_t count);
    std::u16string ReadLine();

    CDescriptor m_file;
    std::function<std::string()> m_load;
    bool m_reading;
    bool m_unicode = false;
    bool m_closed = false;
    std::u16string m_text; ///< what is read
    size_t m_position = 0;
    int m_line = 1;
    int m_column = 1;
};
