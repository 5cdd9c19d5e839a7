#include "updater/actions/Cabinet.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "updater/actions/UpdatePaths.h"

#include <QDateTime>
#include <QScopeGuard>

#include <mspack.h>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

mode_t ModeOf(const mscabd_file& member) {
    return 0444 | (member.attribs & MSCAB_ATTRIB_RDONLY ? 0 : 0200) | (member.attribs & MSCAB_ATTRIB_EXEC ? 0111 : 0);
}

void SetTime(const fs::path& file, const mscabd_file& member) {
    const QDateTime local({member.date_y, member.date_m, member.date_d}, {member.time_h, member.time_m, member.time_s});
    const utimbuf times{local.toSecsSinceEpoch(), local.toSecsSinceEpoch()};
    if (local.isValid())
        utime(file.c_str(), &times);
}

void ExtractMember(mscab_decompressor& reader, mscabd_file& member, const fs::path& cabinet, const fs::path& folder) {
    const auto path = PathInside(folder, member.filename);
    if (!path)
        throw CSystemError(kErrorAccessDenied, "extract", cabinet / fs::path(member.filename).relative_path());
    CreateFolders(path->parent_path());

    CAtomicFile file(*path, kPrivateFile);
    if (const int result = reader.extract(&reader, &member, file.TemporaryPath().c_str()); result != MSPACK_ERR_OK)
        throw CSystemError(result == MSPACK_ERR_WRITE ? kErrorDiskFull : kErrorFileCorrupt, "extract", cabinet);

    // The library does not look whether its last, buffered write went through.
    if (CFile(file.TemporaryPath(), O_RDONLY).Size() != member.length)
        throw CSystemError(kErrorDiskFull, "write", *path);
    fs::permissions(file.TemporaryPath(), static_cast<fs::perms>(ModeOf(member)));
    SetTime(file.TemporaryPath(), member);
    file.Commit();
}

} // namespace

void ExtractCabinet(const fs::path& cabinet, const fs::path& folder) {
    const std::unique_ptr<mscab_decompressor, decltype(&mspack_destroy_cab_decompressor)> reader(
        mspack_create_cab_decompressor(nullptr), mspack_destroy_cab_decompressor);
    mscabd_cabinet* contents = reader ? reader->open(reader.get(), cabinet.c_str()) : nullptr;
    if (!contents)
        throw CSystemError(kErrorFileCorrupt, "extract", cabinet);
    const auto close = qScopeGuard([&] { reader->close(reader.get(), contents); });

    for (mscabd_file* member = contents->files; member; member = member->next)
        ExtractMember(*reader, *member, cabinet, folder);
}
