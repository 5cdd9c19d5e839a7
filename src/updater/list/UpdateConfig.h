#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The updater's INI file: where updates come from, and which one is installed. It is edited by hand, so it
/// is rewritten line for line with its comments, which QSettings would not do.
class CUpdateConfig {
public:
    /// Stores `initialNumber` when the file has no number yet. Throws a CSystemError when it cannot be read
    /// and written: this user could install nothing then.
    CUpdateConfig(std::filesystem::path file, int initialNumber);

    const std::filesystem::path& File() const { return m_file; }

    /// For the language of this run; empty when none is set.
    std::string Address() const;
    std::string PublicKey() const;
    int Number() const;
    std::string Date() const;

    /// Throws a CSystemError, and then changes nothing.
    void StoreInstalled(int number, std::string_view date);

private:
    std::filesystem::path m_file;
    std::vector<std::string> m_lines;
};
