#include "updater/list/ProductLibrary.h"

#include "base/Text.h"

namespace {

constexpr const char* kFileName = "renewlibinf.so";

void Require(bool condition, const QString& otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise.toStdString());
}

} // namespace

CProductLibrary::CProductLibrary(const std::filesystem::path& programFolder)
    : m_folder(programFolder), m_library(programFolder / kFileName) {
    Require(static_cast<bool>(m_library), Fill(tr("Cannot find %1."), kFileName));
    m_settingsFile = programFolder / Text(IDS_UPDATE_ROOT, "IDS_UPDATE_ROOT");
    m_initialNumber = LeadingInt(Text(IDS_UPDATE_VERSION, "IDS_UPDATE_VERSION"));
    m_title = Text(IDS_WINDOWS_TITLE, "IDS_WINDOWS_TITLE");
    m_preCheck = m_library.Find<decltype(PreCheckForUpdate)>("PreCheckForUpdate");
    Require(m_preCheck, tr("Cannot read PreCheckForUpdate function."));
}

std::string CProductLibrary::Text(UpdateString id, const char* name) {
    const auto load = m_library.Find<decltype(LoadUpdateString)>("LoadUpdateString");
    const char* text = load ? load(id) : nullptr;
    Require(text, Fill(tr("Cannot read %1."), name));
    return text;
}
