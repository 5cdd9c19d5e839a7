#include "platform/Folders.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Profile.h"

#include <QStandardPaths>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

fs::path StandardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

} // namespace

// This library lies in the program folder, whichever program has loaded it.
const fs::path& ProgramFolder() {
    static const fs::path folder = [] {
        Dl_info library{};
        dladdr(reinterpret_cast<void*>(&StandardFolder), &library);
        return fs::canonical(library.dli_fname).parent_path();
    }();
    return folder;
}

fs::path DocumentsFolder() {
    return StandardFolder(QStandardPaths::DocumentsLocation);
}

fs::path ProfileFolder() {
    return StandardFolder(QStandardPaths::GenericConfigLocation) / kVendorName;
}

fs::path RuntimeFolder() {
    const fs::path base = StandardFolder(QStandardPaths::RuntimeLocation);
    fs::path folder = base.empty() ? ProfileFolder() / "run" : base / kVendorName;
    CreateFolders(folder, kPrivateFolder);
    return folder;
}

CTemporaryFolder::CTemporaryFolder() {
    std::string name = StandardFolder(QStandardPaths::TempLocation) / "quorvane-XXXXXX";
    if (!mkdtemp(name.data()))
        ThrowErrno("mkdtemp", name);
    m_path = name;
}

CTemporaryFolder::~CTemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}
