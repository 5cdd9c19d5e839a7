#include "probes/support/LoadedProbe.h"

#include "base/Text.h"
#include "base/XmlParser.h"
#include "platform/Folders.h"

#include <dlfcn.h>

#include <map>

#define EXPORTED(library, name) reinterpret_cast<decltype(&(name))>(dlsym(library, #name))

namespace {

void* LoadOnce(const std::string& plugin) {
    static std::map<std::string, void*> libraries;
    void*& library = libraries[plugin];
    if (!library) {
        library = dlopen((ProgramFolder() / (plugin + ".so")).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library)
            throw std::runtime_error(dlerror());
        EXPORTED(library, EXT_InitService)();
    }
    return library;
}

} // namespace

void PrintTo(const TPollOutcome& outcome, std::ostream* out) {
    *out << fmt::format("status {}, value {}, code {:?}, message {:?}", outcome.status, outcome.rtt, outcome.code,
                        outcome.message);
}

void PrintTo(const TInfoRow& row, std::ostream* out) {
    *out << row.label << ": " << row.value;
}

testing::Matcher<TPollOutcome> IsResult(int status, const testing::Matcher<std::string>& code,
                                        const testing::Matcher<std::string>& message) {
    return testing::FieldsAre(status, testing::_, code, message);
}

CLoadedProbe::CLoadedProbe(const std::string& plugin, std::string_view server, std::string_view isp,
                           std::string_view host)
    : m_plugin(plugin),
      m_library(LoadOnce(plugin)),
      m_service(EXPORTED(m_library, EXT_CreateService)(), EXPORTED(m_library, EXT_ReleaseService)) {
    EXPECT_TRUE(m_service->SetConfig(
        fmt::format(R"(<alert><notification id="1" name="ops"></alert><isp><server host="{}" {}></server>{}</isp>)",
                    host, server, isp)));
}

TExtServiceInfo CLoadedProbe::Info() const {
    TExtServiceInfo info;
    EXPORTED(m_library, EXT_GetInfo)(&info);
    return info;
}

std::string CLoadedProbe::Stored(std::string_view path, std::string_view name) const {
    return ParseXml(m_service->GetConfig())->EnsurePath(path).GetAttribute(name);
}

bool CLoadedProbe::Configure(CUser& user, const CUser::Handler& edit) const {
    user.OnDialog([&](QDialog& sheet) {
        edit(sheet);
        sheet.accept();
    });
    return m_service->Configure(nullptr, {{1, "ops"}, {2, "desk"}}, 0);
}

void CLoadedProbe::ExpectPagesFit() const {
    CUser user;
    InBothLanguages([&] {
        user.OnDialog([&](QDialog& sheet) { ExpectFits(sheet, m_plugin); });
        EXPECT_FALSE(m_service->Configure(nullptr, {{1, "ops"}}, 0));
    });
}
