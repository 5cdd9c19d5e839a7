#include "script/objects/Drives.h"

#include "script/objects/FileSystem.h"

#include <sys/statvfs.h>

#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

enum DriveMember : TDispId {
    kPath = 0,
    kAvailableSpace = 1,
    kDriveLetter,
    kDriveType,
    kFileSystem,
    kFreeSpace,
    kIsReady,
    kRootFolder,
    kSerialNumber,
    kShareName,
    kTotalSize,
    kVolumeName,
};

constexpr TMemberName kDriveMembers[] = {
    {u"Path", kPath},           {u"AvailableSpace", kAvailableSpace}, {u"DriveLetter", kDriveLetter},
    {u"DriveType", kDriveType}, {u"FileSystem", kFileSystem},         {u"FreeSpace", kFreeSpace},
    {u"IsReady", kIsReady},     {u"RootFolder", kRootFolder},         {u"SerialNumber", kSerialNumber},
    {u"ShareName", kShareName}, {u"TotalSize", kTotalSize},           {u"VolumeName", kVolumeName},
};

enum CollectionMember : TDispId { kItem = 0, kCount = 1 };

constexpr TMemberName kCollectionMembers[] = {{u"Item", kItem}, {u"Count", kCount}, {u"_NewEnum", kDispIdNewEnum}};

// The kinds of drive by their numbers.
enum DriveType : int32_t { kUnknown = 0, kFixed = 2, kNetwork = 3, kCdRom = 4, kRamDisk = 5 };

// /proc/self/mounts writes a blank, a tab, a line feed and a backslash in a field as three octal digits.
std::string Unescaped(const std::string& field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        const bool octal =
            field[i] == '\\' && i + 3 < field.size() &&
            std::string_view(field).substr(i + 1, 3).find_first_not_of("01234567") == std::string_view::npos;
        if (octal) {
            text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    const std::string text = path.string(), prefix = folder.string();
    return prefix == "/" || text == prefix || (text.starts_with(prefix) && text[prefix.size()] == '/');
}

int32_t TypeOf(const TMount& mount) {
    static const std::map<std::string, int32_t> kTypes = {
        {"nfs", kNetwork},   {"nfs4", kNetwork},  {"cifs", kNetwork},  {"smb3", kNetwork}, {"fuse.sshfs", kNetwork},
        {"tmpfs", kRamDisk}, {"ramfs", kRamDisk}, {"iso9660", kCdRom}, {"udf", kCdRom},
    };
    if (const auto found = kTypes.find(mount.type); found != kTypes.end())
        return found->second;
    return mount.device.starts_with("/dev/") ? kFixed : kUnknown;
}

struct statvfs Sizes(const TMount& mount) {
    struct statvfs sizes {};
    if (statvfs(mount.path.c_str(), &sizes) != 0)
        RaiseScriptError(vb::kDeviceUnavailable);
    return sizes;
}

// Sizes in bytes are Doubles: they outgrow a Long.
CVariant Bytes(uint64_t blocks, uint64_t blockSize) {
    return CVariant(static_cast<double>(blocks) * static_cast<double>(blockSize));
}

} // namespace

std::vector<TMount> Mounts() {
    std::vector<TMount> mounts;
    std::ifstream table("/proc/self/mounts");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string device, path, type;
        if (fields >> device >> path >> type)
            mounts.push_back({Unescaped(device), Unescaped(path), type});
    }
    return mounts;
}

std::optional<TMount> MountOf(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error)
        return std::nullopt;
    std::optional<TMount> best;
    // The longest mount point that holds the path; of two at one place, the later one covers the earlier.
    for (TMount& mount : Mounts())
        if (IsInside(real, mount.path) && (!best || mount.path.string().size() >= best->path.string().size()))
            best = std::move(mount);
    return best;
}

CDrive::CDrive(TMount mount) : CScriptObject(u"IDrive", kDriveMembers), m_mount(std::move(mount)) {
    SetRuntimeErrorSource();
}

CVariant CDrive::Call(TDispId id, uint32_t kind, std::span<CVariant> /*args*/) {
    NoPut(kind);
    switch (id) {
    case kPath:
        return CVariant::FromUtf8(m_mount.path.string());
    case kAvailableSpace: {
        const struct statvfs sizes = Sizes(m_mount);
        return Bytes(sizes.f_bavail, sizes.f_frsize);
    }
    case kFreeSpace: {
        const struct statvfs sizes = Sizes(m_mount);
        return Bytes(sizes.f_bfree, sizes.f_frsize);
    }
    case kTotalSize: {
        const struct statvfs sizes = Sizes(m_mount);
        return Bytes(sizes.f_blocks, sizes.f_frsize);
    }
    case kSerialNumber:
        return static_cast<int32_t>(static_cast<uint32_t>(Sizes(m_mount).f_fsid));
    case kDriveLetter:
        return CVariant(u"");
    case kDriveType:
        return TypeOf(m_mount);
    case kFileSystem:
        return CVariant::FromUtf8(m_mount.type);
    case kIsReady: {
        struct statvfs sizes {};
        return statvfs(m_mount.path.c_str(), &sizes) == 0;
    }
    case kRootFolder:
        return ToVariant(std::make_shared<CFileItem>(m_mount.path, CFileItem::Kind::Folder));
    case kShareName:
        return TypeOf(m_mount) == kNetwork ? CVariant::FromUtf8(m_mount.device) : CVariant(u"");
    case kVolumeName:
        return CVariant(u"");
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}

CDriveCollection::CDriveCollection() : CScriptObject(u"IDriveCollection", kCollectionMembers) {
    SetRuntimeErrorSource();
    for (TMount& mount : Mounts()) {
        if (mount.path != "/" && !mount.device.starts_with("/dev/"))
            continue;
        std::erase_if(m_mounts, [&](const TMount& known) { return known.path == mount.path; });
        m_mounts.push_back(std::move(mount));
    }
}

std::shared_ptr<CEnumerator> CDriveCollection::NewEnum() {
    std::vector<CVariant> drives;
    for (const TMount& mount : m_mounts)
        drives.push_back(ToVariant(std::make_shared<CDrive>(mount)));
    return std::make_shared<CValueEnumerator>(std::move(drives));
}

CVariant CDriveCollection::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kItem: {
        NeedArgs(args, 1);
        const fs::path path(args[0].ToUtf8());
        for (const TMount& mount : m_mounts)
            if (mount.path == path)
                return ToVariant(std::make_shared<CDrive>(mount));
        RaiseScriptError(vb::kDeviceUnavailable);
    }
    case kCount:
        return static_cast<int32_t>(m_mounts.size());
    case kDispIdNewEnum:
        return std::static_pointer_cast<CDispatch>(NewEnum());
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
