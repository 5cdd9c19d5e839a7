#include "alerting/ExeSender.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Process.h"

#include <fmt/format.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsVbsFile(const std::string& file) {
    return EqualsNoCase(fs::path(file).extension().string(), ".vbs");
}

/// A file that is there but may not be run: a document, a page or a sound.
bool IsDocument(const std::string& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && access(file.c_str(), X_OK) != 0;
}

/// `vbsrun` with the script and its words. vbsrun itself would start for a script that is not there, so that is
/// judged here: a script that cannot be read is not started.
TCommand ScriptCommand(const fs::path& programFolder, const std::string& file, std::vector<std::string> words) {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || access(file.c_str(), R_OK) != 0)
        throw CSystemError(error ? error.value() : ENOENT, "open", file);
    words.insert(words.begin(), file);
    return {.program = programFolder / "vbsrun", .arguments = std::move(words)};
}

} // namespace

CExeSender::CExeSender(TSenderContext context)
    : CExeSender(kMethodExe, tr("Execute Application"),
                 tr("Quorvane alerts by executing an executable file or shell script on your system."),
                 std::move(context)) {}

CExeSender::CExeSender(int methodId, QString name, QString description, TSenderContext context)
    : CAlertSender(methodId, std::move(name), std::move(description), std::move(context)) {}

bool CExeSender::Execute(const std::string& file, const std::string& parameter, const TMessageValues& values) const {
    if (file.empty())
        return false;
    try {
        StartDetached(CommandFor(file, ExpandWords(parameter, values)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CExeSender::TestExecute(const std::string& file, const std::string& parameter) const {
    return Execute(file, parameter, TMessageValues::Sample());
}

void CExeSender::Deliver(const CXmlNode& method, const TAlert& alert) {
    const std::string& file = method.GetAttribute("filepath");
    const bool started = Execute(file, method.GetAttribute("parameter"), TMessageValues::Of(alert));
    WriteAlertLog(alert, !started,
                  fmt::format("{}. FileName:{} {}", started ? "Success" : "Failure", file, KindText(alert)));
}

TCommand CExeSender::CommandFor(const std::string& file, std::vector<std::string> words) const {
    // A VBScript file opens as its kind of file does here: in vbsrun.
    if (IsVbsFile(file))
        return ScriptCommand(Context().programFolder, file, std::move(words));
    // A document opens in the program that its type has here. xdg-open takes the file alone, so the words are
    // not given; the absolute path keeps a name that begins with "-" from reading as an option.
    if (IsDocument(file))
        return {.program = "xdg-open", .arguments = {fs::absolute(file).string()}};
    return {.program = file, .arguments = std::move(words)};
}

CVbsSender::CVbsSender(TSenderContext context)
    : CExeSender(kMethodVbs, tr("Execute VB script"),
                 tr("Quorvane alerts by executing an VB script file on your system."), std::move(context)) {}

TCommand CVbsSender::CommandFor(const std::string& file, std::vector<std::string> words) const {
    return ScriptCommand(Context().programFolder, file, std::move(words));
}
