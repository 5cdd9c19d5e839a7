#include "script/objects/FileSystem.h"

#include "base/Dates.h"
#include "platform/Errors.h"
#include "script/objects/Drives.h"
#include "script/objects/TextStream.h"

#include <QDateTime>

#include <fnmatch.h>
#include <sys/stat.h>

#include <random>

namespace fs = std::filesystem;

namespace {

enum Member : TDispId {
    kBuildPath = 1,
    kCopyFile,
    kCopyFolder,
    kCreateFolder,
    kCreateTextFile,
    kDeleteFile,
    kDeleteFolder,
    kFileExists,
    kFolderExists,
    kGetAbsolutePathName,
    kGetBaseName,
    kGetExtensionName,
    kGetFile,
    kGetFileName,
    kGetFolder,
    kGetParentFolderName,
    kGetSpecialFolder,
    kGetTempName,
    kMoveFile,
    kMoveFolder,
    kOpenTextFile,
    kDrives,
    kDriveExists,
    kGetDrive,
    kGetDriveName,
    kGetFileVersion,
};

constexpr TMemberName kMembers[] = {
    {u"BuildPath", kBuildPath},
    {u"CopyFile", kCopyFile},
    {u"CopyFolder", kCopyFolder},
    {u"CreateFolder", kCreateFolder},
    {u"CreateTextFile", kCreateTextFile},
    {u"DeleteFile", kDeleteFile},
    {u"DeleteFolder", kDeleteFolder},
    {u"FileExists", kFileExists},
    {u"FolderExists", kFolderExists},
    {u"GetAbsolutePathName", kGetAbsolutePathName},
    {u"GetBaseName", kGetBaseName},
    {u"GetExtensionName", kGetExtensionName},
    {u"GetFile", kGetFile},
    {u"GetFileName", kGetFileName},
    {u"GetFolder", kGetFolder},
    {u"GetParentFolderName", kGetParentFolderName},
    {u"GetSpecialFolder", kGetSpecialFolder},
    {u"GetTempName", kGetTempName},
    {u"MoveFile", kMoveFile},
    {u"MoveFolder", kMoveFolder},
    {u"OpenTextFile", kOpenTextFile},
    {u"Drives", kDrives},
    {u"DriveExists", kDriveExists},
    {u"GetDrive", kGetDrive},
    {u"GetDriveName", kGetDriveName},
    {u"GetFileVersion", kGetFileVersion},
};

enum ItemMember : TDispId {
    kPath = 0,
    kName = 1,
    kAttributes,
    kDateCreated,
    kDateLastAccessed,
    kDateLastModified,
    kParentFolder,
    kSize,
    kType,
    kCopy,
    kDelete,
    kMove,
    kOpenAsTextStream,
    kFiles,
    kSubFolders,
    kIsRootFolder,
    kCreateItemTextFile,
    kShortName,
    kShortPath,
    kDrive,
};

constexpr TMemberName kItemMembers[] = {
    {u"Path", kPath},
    {u"Name", kName},
    {u"Attributes", kAttributes},
    {u"DateCreated", kDateCreated},
    {u"DateLastAccessed", kDateLastAccessed},
    {u"DateLastModified", kDateLastModified},
    {u"ParentFolder", kParentFolder},
    {u"Size", kSize},
    {u"Type", kType},
    {u"Copy", kCopy},
    {u"Delete", kDelete},
    {u"Move", kMove},
    {u"OpenAsTextStream", kOpenAsTextStream},
    {u"Files", kFiles},
    {u"SubFolders", kSubFolders},
    {u"IsRootFolder", kIsRootFolder},
    {u"CreateTextFile", kCreateItemTextFile},
    {u"ShortName", kShortName},
    {u"ShortPath", kShortPath},
    {u"Drive", kDrive},
};

enum CollectionMember : TDispId { kItem = 0, kCount = 1, kAdd };

constexpr TMemberName kCollectionMembers[] = {
    {u"Item", kItem}, {u"Count", kCount}, {u"Add", kAdd}, {u"_NewEnum", kDispIdNewEnum}};

constexpr int kTemporaryFolder = 2;
constexpr int kAttributeReadOnly = 1;
constexpr int kAttributeHidden = 2;
constexpr int kAttributeDirectory = 16;

fs::path PathOf(const CVariant& value) {
    return fs::path(value.ToUtf8());
}

CVariant Text(const fs::path& path) {
    return CVariant::FromUtf8(path.string());
}

/// The path without the separators that end it, as the object's names are taken.
std::string Trimmed(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

std::string FileNameOf(const std::string& path) {
    const std::string trimmed = Trimmed(path);
    if (trimmed == "/")
        return "";
    const size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string ParentOf(const std::string& path) {
    const std::string trimmed = Trimmed(path);
    const size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos || trimmed == "/")
        return "";
    return slash == 0 ? "/" : trimmed.substr(0, slash);
}

std::string ExtensionOf(const std::string& path) {
    const std::string name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string BaseNameOf(const std::string& path) {
    const std::string name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

[[noreturn]] void RaiseFileError(const std::error_code& error, bool folder = false) {
    if (error == std::errc::no_such_file_or_directory)
        RaiseScriptError(folder ? vb::kPathNotFound : vb::kFileNotFound);
    if (error == std::errc::file_exists)
        RaiseScriptError(vb::kFileExists);
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        RaiseScriptError(vb::kPermissionDenied);
    const int code = ErrorFromErrno(error.value());
    RaiseSystemError(code, ErrorText(code));
}

void Check(const std::error_code& error, bool folder = false) {
    if (error)
        RaiseFileError(error, folder);
}

/// The paths that a pattern names: its last part may hold the wildcards "*" and "?".
std::vector<fs::path> Matching(const fs::path& spec, bool folders) {
    const std::string name = spec.filename().string();
    if (name.find_first_of("*?") == std::string::npos)
        return {spec};
    std::vector<fs::path> paths;
    std::error_code error;
    const fs::path parent = spec.has_parent_path() ? spec.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(parent, error))
        if (entry.is_directory() == folders && fnmatch(name.c_str(), entry.path().filename().c_str(), 0) == 0)
            paths.push_back(entry.path());
    Check(error, true);
    if (paths.empty())
        RaiseScriptError(folders ? vb::kPathNotFound : vb::kFileNotFound);
    return paths;
}

/// Where a copied or moved item goes: into `to` when that is a folder or ends with "/".
fs::path Destination(const fs::path& from, const fs::path& to, size_t count) {
    if (fs::is_directory(to) || to.string().ends_with('/'))
        return to / from.filename();
    if (count > 1)
        RaiseScriptError(vb::kPathNotFound);
    return to;
}

void CopyItems(const CVariant& source, const CVariant& target, bool overwrite, bool folders) {
    const std::vector<fs::path> sources = Matching(PathOf(source), folders);
    for (const fs::path& from : sources) {
        const fs::path to = Destination(from, PathOf(target), sources.size());
        std::error_code error;
        if (!overwrite && fs::exists(to))
            RaiseScriptError(vb::kFileExists);
        if (folders) {
            fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        } else {
            if (!fs::is_regular_file(from))
                RaiseScriptError(vb::kFileNotFound);
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
        }
        Check(error, folders);
    }
}

void MoveItems(const CVariant& source, const CVariant& target, bool folders) {
    const std::vector<fs::path> sources = Matching(PathOf(source), folders);
    for (const fs::path& from : sources) {
        if (folders ? !fs::is_directory(from) : !fs::is_regular_file(from))
            RaiseScriptError(folders ? vb::kPathNotFound : vb::kFileNotFound);
        const fs::path to = Destination(from, PathOf(target), sources.size());
        if (fs::exists(to))
            RaiseScriptError(vb::kFileExists);
        std::error_code error;
        fs::rename(from, to, error);
        Check(error, folders);
    }
}

void DeleteItems(const CVariant& spec, bool folders) {
    for (const fs::path& path : Matching(PathOf(spec), folders)) {
        if (folders ? !fs::is_directory(path) : !fs::is_regular_file(fs::symlink_status(path)) && !fs::is_symlink(path))
            RaiseScriptError(folders ? vb::kPathNotFound : vb::kFileNotFound);
        std::error_code error;
        fs::remove_all(path, error);
        Check(error, folders);
    }
}

TextFormat FormatOf(const CVariant& value) {
    if (value.IsMissing())
        return TextFormat::Ascii;
    const int format = value.ToLong();
    if (format < static_cast<int>(TextFormat::Default) || format > static_cast<int>(TextFormat::Ascii))
        RaiseScriptError(vb::kInvalidCall);
    return static_cast<TextFormat>(format);
}

IoMode ModeOf(const CVariant& value) {
    const int mode = value.IsMissing() ? static_cast<int>(IoMode::Reading) : value.ToLong();
    if (mode != 1 && mode != 2 && mode != 8)
        RaiseScriptError(vb::kInvalidCall);
    return static_cast<IoMode>(mode);
}

CVariant CreateTextFile(const fs::path& path, std::span<CVariant> args) {
    const bool overwrite = !IsGiven(args, 1) || args[1].ToBool();
    if (!overwrite && fs::exists(path))
        RaiseScriptError(vb::kFileExists);
    const TextFormat format = IsGiven(args, 2) && args[2].ToBool() ? TextFormat::Unicode : TextFormat::Ascii;
    return ToVariant(std::make_shared<CTextStream>(path, IoMode::Writing, true, format));
}

std::string TemporaryName() {
    thread_local std::mt19937 random(std::random_device{}());
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = "rad";
    for (int i = 0; i < 5; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return name + ".tmp";
}

CVariant DateOf(const struct timespec& time) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(time.tv_sec * 1000 + time.tv_nsec / 1000000).toLocalTime();
    return CVariant::Date(SystemTimeToDate({local.date(), local.time()}).value_or(0));
}

uint64_t SizeOf(const fs::path& path) {
    if (!fs::is_directory(path))
        return fs::file_size(path);
    uint64_t size = 0;
    std::error_code error;
    for (const auto& entry :
         fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, error))
        if (entry.is_regular_file(error))
            size += entry.file_size(error);
    return size;
}

} // namespace

CFileSystem::CFileSystem() : CScriptObject(u"FileSystemObject", kMembers) {
    SetRuntimeErrorSource();
}

CVariant CFileSystem::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kBuildPath: {
        NeedArgs(args, 2);
        std::string path = args[0].ToUtf8();
        std::string name = args[1].ToUtf8();
        if (!path.empty() && !path.ends_with('/') && !name.starts_with('/'))
            path += '/';
        return CVariant::FromUtf8(path + name);
    }
    case kCopyFile:
    case kCopyFolder:
        NeedArgs(args, 2);
        CopyItems(args[0], args[1], !IsGiven(args, 2) || args[2].ToBool(), id == kCopyFolder);
        return {};
    case kMoveFile:
    case kMoveFolder:
        NeedArgs(args, 2);
        MoveItems(args[0], args[1], id == kMoveFolder);
        return {};
    case kDeleteFile:
    case kDeleteFolder:
        NeedArgs(args, 1);
        DeleteItems(args[0], id == kDeleteFolder);
        return {};
    case kCreateFolder: {
        NeedArgs(args, 1);
        const fs::path path = PathOf(args[0]);
        if (fs::exists(path))
            RaiseScriptError(vb::kFileExists);
        std::error_code error;
        fs::create_directory(path, error);
        Check(error, true);
        return ToVariant(std::make_shared<CFileItem>(path, CFileItem::Kind::Folder));
    }
    case kCreateTextFile:
        NeedArgs(args, 1);
        return CreateTextFile(PathOf(args[0]), args);
    case kOpenTextFile: {
        NeedArgs(args, 1);
        const bool create = IsGiven(args, 2) && args[2].ToBool();
        return ToVariant(
            std::make_shared<CTextStream>(PathOf(args[0]), ModeOf(Arg(args, 1)), create, FormatOf(Arg(args, 3))));
    }
    case kFileExists:
        NeedArgs(args, 1);
        return fs::is_regular_file(PathOf(args[0]));
    case kFolderExists:
        NeedArgs(args, 1);
        return fs::is_directory(PathOf(args[0]));
    case kGetAbsolutePathName: {
        NeedArgs(args, 1);
        std::error_code error;
        const fs::path path = fs::absolute(PathOf(args[0]), error).lexically_normal();
        Check(error, true);
        return CVariant::FromUtf8(Trimmed(path.string()));
    }
    case kGetBaseName:
        NeedArgs(args, 1);
        return CVariant::FromUtf8(BaseNameOf(args[0].ToUtf8()));
    case kGetExtensionName:
        NeedArgs(args, 1);
        return CVariant::FromUtf8(ExtensionOf(args[0].ToUtf8()));
    case kGetFileName:
        NeedArgs(args, 1);
        return CVariant::FromUtf8(FileNameOf(args[0].ToUtf8()));
    case kGetParentFolderName:
        NeedArgs(args, 1);
        return CVariant::FromUtf8(ParentOf(args[0].ToUtf8()));
    case kGetFile:
        NeedArgs(args, 1);
        return ToVariant(std::make_shared<CFileItem>(PathOf(args[0]), CFileItem::Kind::File));
    case kGetFolder:
        NeedArgs(args, 1);
        return ToVariant(std::make_shared<CFileItem>(PathOf(args[0]), CFileItem::Kind::Folder));
    case kGetSpecialFolder: {
        NeedArgs(args, 1);
        if (args[0].ToLong() != kTemporaryFolder)
            RaiseScriptError(vb::kInvalidCall);
        std::error_code error;
        return ToVariant(std::make_shared<CFileItem>(fs::temp_directory_path(error), CFileItem::Kind::Folder));
    }
    case kGetTempName:
        return CVariant::FromUtf8(TemporaryName());
    // A drive here is the file system that holds a path; its name is its mount point.
    case kDrives:
        return ToVariant(std::make_shared<CDriveCollection>());
    case kDriveExists:
        NeedArgs(args, 1);
        return MountOf(PathOf(args[0])).has_value();
    case kGetDrive: {
        NeedArgs(args, 1);
        std::optional<TMount> mount = MountOf(PathOf(args[0]));
        if (!mount)
            RaiseScriptError(vb::kDeviceUnavailable);
        return ToVariant(std::make_shared<CDrive>(std::move(*mount)));
    }
    case kGetDriveName: {
        NeedArgs(args, 1);
        const std::optional<TMount> mount = MountOf(PathOf(args[0]));
        return mount ? Text(mount->path) : CVariant(u"");
    }
    case kGetFileVersion: {
        // Programs and libraries here carry no version resource, so no file has a version.
        NeedArgs(args, 1);
        std::error_code error;
        if (!fs::is_regular_file(PathOf(args[0]), error))
            RaiseScriptError(vb::kFileNotFound);
        return CVariant(u"");
    }
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}

CFileItem::CFileItem(fs::path path, Kind kind)
    : CScriptObject(kind == Kind::File ? u"File" : u"Folder", kItemMembers, {kFiles, kSubFolders}),
      m_path(std::move(path)),
      m_kind(kind) {
    SetRuntimeErrorSource();
    std::error_code error;
    m_path = fs::absolute(m_path, error).lexically_normal();
    if (m_path.string().size() > 1 && m_path.string().ends_with('/'))
        m_path = Trimmed(m_path.string());
    if (kind == Kind::File ? !fs::is_regular_file(m_path) : !fs::is_directory(m_path))
        RaiseScriptError(kind == Kind::File ? vb::kFileNotFound : vb::kPathNotFound);
}

CVariant CFileItem::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    const bool folder = m_kind == Kind::Folder;
    if (id != kName)
        NoPut(kind);
    struct stat status = {};
    if (id == kAttributes || id == kDateCreated || id == kDateLastAccessed || id == kDateLastModified) {
        if (stat(m_path.c_str(), &status) != 0)
            RaiseScriptError(folder ? vb::kPathNotFound : vb::kFileNotFound);
    }
    switch (id) {
    case kPath:
    case kShortPath:
        return Text(m_path);
    case kName:
    case kShortName:
        if (IsPut(kind)) {
            const fs::path renamed = m_path.parent_path() / PutValue(args).ToUtf8();
            if (fs::exists(renamed))
                RaiseScriptError(vb::kFileExists);
            std::error_code error;
            fs::rename(m_path, renamed, error);
            Check(error, folder);
            m_path = renamed;
            return {};
        }
        return CVariant::FromUtf8(FileNameOf(m_path.string()));
    case kAttributes: {
        int attributes = folder ? kAttributeDirectory : 0;
        if (access(m_path.c_str(), W_OK) != 0)
            attributes |= kAttributeReadOnly;
        if (m_path.filename().string().starts_with('.'))
            attributes |= kAttributeHidden;
        return static_cast<int32_t>(attributes);
    }
    case kDateCreated:
        return DateOf(status.st_ctim);
    case kDateLastAccessed:
        return DateOf(status.st_atim);
    case kDateLastModified:
        return DateOf(status.st_mtim);
    case kParentFolder:
        if (!m_path.has_parent_path() || m_path == m_path.root_path())
            return CVariant::Nothing();
        return ToVariant(std::make_shared<CFileItem>(m_path.parent_path(), Kind::Folder));
    case kSize: {
        const uint64_t size = SizeOf(m_path);
        if (size <= INT32_MAX)
            return static_cast<int32_t>(size);
        return static_cast<double>(size);
    }
    case kType:
        return folder ? CVariant(u"File folder") : CVariant::FromUtf8(ExtensionOf(m_path.string()) + " File");
    case kCopy: {
        NeedArgs(args, 1);
        CVariant source = Text(m_path);
        CopyItems(source, args[0], !IsGiven(args, 1) || args[1].ToBool(), folder);
        return {};
    }
    case kMove: {
        NeedArgs(args, 1);
        const fs::path to = Destination(m_path, PathOf(args[0]), 1);
        MoveItems(Text(m_path), args[0], folder);
        m_path = fs::absolute(to).lexically_normal();
        return {};
    }
    case kDelete:
        DeleteItems(Text(m_path), folder);
        return {};
    case kOpenAsTextStream:
        if (folder)
            break;
        return ToVariant(std::make_shared<CTextStream>(m_path, ModeOf(Arg(args, 0)), false, FormatOf(Arg(args, 1))));
    case kFiles:
    case kSubFolders:
        if (!folder)
            break;
        return ToVariant(std::make_shared<CFileCollection>(m_path, id == kFiles ? Kind::File : Kind::Folder));
    case kIsRootFolder:
        if (!folder)
            break;
        return m_path == m_path.root_path();
    case kDrive: {
        std::optional<TMount> mount = MountOf(m_path);
        if (!mount)
            RaiseScriptError(vb::kDeviceUnavailable);
        return ToVariant(std::make_shared<CDrive>(std::move(*mount)));
    }
    case kCreateItemTextFile:
        if (!folder)
            break;
        NeedArgs(args, 1);
        return CreateTextFile(m_path / args[0].ToUtf8(), args);
    default:
        break;
    }
    throw TObjectError{hr::kMemberNotFound, {}};
}

CFileCollection::CFileCollection(const fs::path& folder, CFileItem::Kind kind)
    : CScriptObject(kind == CFileItem::Kind::File ? u"Files" : u"Folders", kCollectionMembers),
      m_folder(folder),
      m_kind(kind) {
    SetRuntimeErrorSource();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory(error) == (kind == CFileItem::Kind::Folder))
            m_paths.push_back(entry.path());
    Check(error, true);
    std::ranges::sort(m_paths);
}

std::shared_ptr<CEnumerator> CFileCollection::NewEnum() {
    std::vector<CVariant> items;
    for (const fs::path& path : m_paths) {
        std::error_code error;
        // What has gone since the collection was made is left out.
        if (fs::exists(path, error))
            items.emplace_back(std::make_shared<CFileItem>(path, m_kind));
    }
    return std::make_shared<CValueEnumerator>(std::move(items));
}

CVariant CFileCollection::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kItem: {
        NeedArgs(args, 1);
        const fs::path name = args[0].ToUtf8();
        if (std::ranges::find(m_paths, m_folder / name) == m_paths.end())
            RaiseScriptError(m_kind == CFileItem::Kind::File ? vb::kFileNotFound : vb::kPathNotFound);
        return ToVariant(std::make_shared<CFileItem>(m_folder / name, m_kind));
    }
    case kCount:
        return static_cast<int32_t>(m_paths.size());
    case kAdd: {
        if (m_kind != CFileItem::Kind::Folder)
            break;
        NeedArgs(args, 1);
        const fs::path path = m_folder / args[0].ToUtf8();
        std::error_code error;
        if (!fs::create_directory(path, error) && !error)
            RaiseScriptError(vb::kFileExists);
        Check(error, true);
        m_paths.push_back(path);
        return ToVariant(std::make_shared<CFileItem>(path, CFileItem::Kind::Folder));
    }
    case kDispIdNewEnum:
        return std::static_pointer_cast<CDispatch>(NewEnum());
    default:
        break;
    }
    throw TObjectError{hr::kMemberNotFound, {}};
}
