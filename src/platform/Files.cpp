#include "platform/Files.h"

#include "platform/Errors.h"

#include <QRandomGenerator>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t kChunkSize = 65536;

CFile CreateBeside(const fs::path& path, mode_t mode) {
    try {
        return {path.parent_path() / fmt::format(".{:016x}.tmp", QRandomGenerator::system()->generate64()),
                O_WRONLY | O_CREAT | O_EXCL, mode};
    } catch (const CSystemError& error) {
        throw CSystemError(error.Code(), "open", path);
    }
}

void ForEachChunk(const fs::path& path, const auto& take) {
    const CFile file(path, O_RDONLY);
    std::string chunk(kChunkSize, '\0');
    for (int64_t offset = 0;;) {
        const size_t count = file.ReadAt(offset, chunk);
        if (count == 0)
            return;
        take(std::string_view(chunk.data(), count));
        offset += static_cast<int64_t>(count);
    }
}

} // namespace

CFile::CFile(fs::path path, int flags, mode_t mode)
    : m_path(std::move(path)), m_descriptor(open(m_path.c_str(), flags | O_CLOEXEC, mode)) {
    if (!m_descriptor)
        ThrowErrno("open", m_path);
}

int64_t CFile::Size() const {
    struct stat status {};
    if (fstat(Descriptor(), &status) != 0)
        ThrowErrno("fstat", m_path);
    return status.st_size;
}

size_t CFile::ReadAt(int64_t offset, std::span<char> buffer) const {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(
            pread(Descriptor(), buffer.data() + done, buffer.size() - done, offset + static_cast<int64_t>(done)));
        if (count < 0)
            ThrowErrno("read", m_path);
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

void CFile::WriteAt(int64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(pwrite(Descriptor(), bytes.data(), bytes.size(), offset));
        if (count < 0)
            ThrowErrno("write", m_path);
        offset += count;
        bytes.remove_prefix(count);
    }
}

bool CFile::IsAtItsPath() const {
    struct stat own {};
    struct stat named {};
    if (fstat(Descriptor(), &own) != 0)
        ThrowErrno("fstat", m_path);
    if (stat(m_path.c_str(), &named) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return own.st_dev == named.st_dev && own.st_ino == named.st_ino;
}

void CFile::Resize(int64_t size) {
    if (ftruncate(Descriptor(), size) != 0)
        ThrowErrno("ftruncate", m_path);
}

CFileLock::CFileLock(const CFile& file, Side side) : m_descriptor(file.Descriptor()) {
    if (TEMP_FAILURE_RETRY(flock(m_descriptor, side == Side::Writer ? LOCK_EX : LOCK_SH)) != 0)
        ThrowErrno("flock", file.Path());
}

CFileLock::~CFileLock() {
    flock(m_descriptor, LOCK_UN);
}

CAtomicFile::CAtomicFile(fs::path path, mode_t mode) : m_path(std::move(path)), m_file(CreateBeside(m_path, mode)) {}

CAtomicFile::~CAtomicFile() {
    if (!m_committed)
        unlink(TemporaryPath().c_str());
}

void CAtomicFile::Write(std::string_view bytes) {
    try {
        m_file.WriteAt(m_size, bytes);
    } catch (const CSystemError& error) {
        throw CSystemError(error.Code(), "write", m_path);
    }
    m_size += std::ssize(bytes);
}

void CAtomicFile::Commit() {
    if (rename(TemporaryPath().c_str(), m_path.c_str()) != 0)
        ThrowErrno("rename", m_path);
    m_committed = true;
}

std::string ReadFile(const fs::path& path) {
    std::string content;
    ForEachChunk(path, [&](std::string_view chunk) { content += chunk; });
    return content;
}

std::string ReadFile(const fs::path& path, int64_t limit) {
    const CFile file(path, O_RDONLY);
    const int64_t size = file.Size();
    if (size >= limit)
        throw CSystemError(kErrorFileTooLarge, "read", path);
    std::string content(static_cast<size_t>(size), '\0');
    content.resize(file.ReadAt(0, content));
    return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, mode_t mode) {
    CAtomicFile file(path, mode);
    file.Write(bytes);
    file.Commit();
}

void CopyFileAtomically(const fs::path& from, const fs::path& to, mode_t mode) {
    CAtomicFile file(to, mode);
    ForEachChunk(from, [&](std::string_view chunk) { file.Write(chunk); });
    file.Commit();
}

void CreateFolders(const fs::path& folder, mode_t mode) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;
    if (folder.has_parent_path() && folder.has_relative_path())
        CreateFolders(folder.parent_path(), folder.has_filename() ? kSharedFolder : mode);
    if (mkdir(folder.c_str(), mode) != 0) {
        const int code = ErrorFromErrno(errno);
        if (!fs::is_directory(folder, error))
            throw CSystemError(code, "mkdir", folder);
    }
}
