#include "webserver/http/WebRoot.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/Errors.h"

namespace fs = std::filesystem;

namespace {

constexpr qsizetype kMaxPathLength = 258;

bool IsTooLong(std::string_view path) {
    return std::ssize(path) > kMaxPathLength && ToQString(path).size() > kMaxPathLength;
}

// Such a URL is refused even if it comes back in, or it would tell which folders exist outside.
bool ClimbsOut(std::string_view url) {
    int depth = 0;
    CTokenizer segments(url, "/");
    while (const auto segment = segments.NextToken()) {
        if (segment != ".")
            depth += segment == ".." ? -1 : 1;
        if (depth < 0)
            return true;
    }
    return false;
}

/// Empty when the path leads nowhere.
std::string RealPath(const std::string& path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? real : "";
}

std::string ExtensionOf(std::string_view path) {
    const size_t mark = path.find_last_of("./");
    return path[mark] == '.' ? ToLower(path.substr(mark + 1)) : "";
}

} // namespace

CWebRoot::CWebRoot(const fs::path& folder, std::string_view defaultDocument)
    : m_defaultDocument(defaultDocument.empty() ? "default.htm" : defaultDocument) {
    std::error_code error;
    m_folder = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (folder.empty() || m_folder.empty())
        throw CSystemError(kErrorPathNotFound, "realpath", folder);
    if (m_folder.ends_with('/'))
        m_folder.pop_back();
}

CWebRoot::TTarget CWebRoot::Map(std::string_view url) const {
    const std::string relative = ReplaceAny(url, "\\", '/');
    if (!url.starts_with('/') || ClimbsOut(relative))
        return {HttpStatus::Forbidden};
    std::string path = m_folder + relative;
    if (IsTooLong(path))
        return {HttpStatus::NotFound};

    if (std::error_code error; !path.ends_with('/') && fs::is_directory(path, error))
        path += '/';
    if (path.ends_with('/'))
        path += m_defaultDocument;
    return IsTooLong(path) ? TTarget{HttpStatus::Forbidden} : MapFile(path);
}

CWebRoot::TTarget CWebRoot::MapFile(const std::string& path) const {
    TTarget target{HttpStatus::Forbidden, ExtensionOf(path)};
    std::error_code error;
    if (std::string real = RealPath(path); Holds(real) && fs::is_regular_file(real, error)) {
        target.status = HttpStatus::Ok;
        target.file = std::move(real);
    } else if (fs::symlink_status(path, error).type() == fs::file_type::not_found &&
               Holds(RealPath(path.substr(0, path.rfind('/') + 1)))) {
        target.status = HttpStatus::NotFound;
    }
    return target;
}

bool CWebRoot::Holds(const std::string& realPath) const {
    return !realPath.empty() && realPath.starts_with(m_folder) &&
           (realPath.size() == m_folder.size() || realPath[m_folder.size()] == '/');
}
