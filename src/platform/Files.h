#pragma once

#include "platform/Descriptor.h"

#include <QString>

#include <fcntl.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// Everything here throws a CSystemError that names the file.

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kSharedFile = 0666; ///< less the user's umask
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kSharedFolder = 0777;

/// An open file whose reads and writes are whole or fail.
class CFile {
public:
    /// `flags` are those of `open`.
    CFile(std::filesystem::path path, int flags, mode_t mode = kSharedFile);

    const std::filesystem::path& Path() const { return m_path; }
    int Descriptor() const { return m_descriptor.Get(); }
    int64_t Size() const;
    /// False once the file was removed, or another file took its name.
    bool IsAtItsPath() const;

    /// Fewer bytes than asked for only at the end of the file.
    size_t ReadAt(int64_t offset, std::span<char> buffer) const;
    void WriteAt(int64_t offset, std::string_view bytes);
    void Resize(int64_t size);

private:
    std::filesystem::path m_path;
    CDescriptor m_descriptor;
};

/// Holds `flock` on an open file. The lock dies with its process.
class CFileLock {
public:
    enum class Side { Reader, Writer };

    CFileLock(const CFile& file, Side side);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

private:
    int m_descriptor;
};

/// A file that is written under a temporary name and takes its place at Commit, so that a reader sees the
/// old content or the new one, and a failure leaves the old one.
class CAtomicFile {
public:
    explicit CAtomicFile(std::filesystem::path path, mode_t mode = kSharedFile);
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    void Write(std::string_view bytes);
    void Commit();

    /// For a library that writes the content itself.
    const std::filesystem::path& TemporaryPath() const { return m_file.Path(); }

private:
    std::filesystem::path m_path;
    CFile m_file;
    int64_t m_size = 0;
    bool m_committed = false;
};

std::string ReadFile(const std::filesystem::path& path);
/// Throws kErrorFileTooLarge, reading nothing, when the file holds `limit` bytes or more.
std::string ReadFile(const std::filesystem::path& path, int64_t limit);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode = kSharedFile);
void CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to, mode_t mode = kSharedFile);

/// Makes the folder and its parents where they are missing; `mode` is that of the folder itself.
void CreateFolders(const std::filesystem::path& folder, mode_t mode = kSharedFolder);

QString ToQString(const std::same_as<std::filesystem::path> auto& path) {
    return QString::fromStdString(path.string());
}
