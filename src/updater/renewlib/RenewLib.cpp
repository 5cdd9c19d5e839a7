#include "updater/renewlib/RenewLib.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/Errors.h"
#include "updater/list/ProductLibrary.h"
#include "updater/list/UpdateCheck.h"
#include "updater/list/UpdateConfig.h"

#include <dlfcn.h>

namespace {

std::filesystem::path OwnFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&OwnFolder), &library);
    return std::filesystem::absolute(library.dli_fname).parent_path();
}

TUpdateDate ParseDate(std::string_view text) {
    CTokenizer fields(text, "-");
    const auto next = [&] { return LeadingInt(fields.NextToken().value_or("")); };
    return {next(), next(), next()};
}

} // namespace

int GetRenewoInfo(int* localNo, int* remoteNo) {
    TUpdateDate unwanted;
    return GetRenewoInfoEx(localNo, remoteNo, &unwanted, &unwanted);
}

int GetRenewoInfoEx(int* localNo, int* remoteNo, TUpdateDate* localDate, TUpdateDate* remoteDate) {
    *localNo = *remoteNo = 0;
    *localDate = *remoteDate = {};
    try {
        const CProductLibrary product(OwnFolder());
        const CUpdateConfig config(product.SettingsFile(), product.InitialNumber());
        *localNo = config.Number();

        const TUpdateCheck check = CheckForUpdate(config, CurrentStop());
        if (check.list) {
            *remoteNo = check.list->Number();
            *localDate = ParseDate(config.Date());
            *remoteDate = ParseDate(check.list->Date());
        }
        return check.error;
    } catch (const CSystemError& error) {
        return error.Code();
    } catch (const std::exception&) {
        return kErrorFileNotFound; // renewlibinf.so is missing or incomplete
    }
}
