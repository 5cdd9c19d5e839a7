#include "platform/Profile.h"
#include "script/evo/Evo.h"
#include "script/lum/Lum.h"
#include "script/vbscript/Engine.h"
#include "script/vbsrun/ScriptHost.h"

#include <QCoreApplication>

#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

/// What stands on standard error for an error that ended the script: the file, the line and column counted
/// from 1, the text and the number.
void Report(const std::string& file, const TScriptError& error) {
    std::fprintf(stderr, "%s:%d:%d: %s: %s (%d, 0x%08X)\n", file.c_str(), error.line + 1, error.column + 1,
                 Utf8(error.source).c_str(), Utf8(error.description).c_str(), error.number,
                 static_cast<uint32_t>(error.code));
}

std::optional<std::string> Read(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    const bool failed = std::ferror(file);
    std::fclose(file);
    return failed ? std::nullopt : std::optional(text);
}

} // namespace

int main(int argc, char* argv[]) {
    // Taken before the application object takes out the words it knows: a word may come from a peer's reply.
    const std::vector<std::string> words(argv, argv + argc);
    const QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(kVendorName);
    std::signal(SIGPIPE, SIG_IGN);
    if (words.size() < 2) {
        std::fprintf(stderr, "Usage: vbsrun FILE [WORD...]\n");
        return EXIT_FAILURE;
    }
    const std::string& file = words[1];
    const std::optional<std::string> script = Read(file.c_str());
    if (!script) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), std::strerror(errno));
        return EXIT_FAILURE;
    }

    TProgIdTable objects = PageObjectTable();
    std::ranges::move(ModuleObjectTable(), std::back_inserter(objects));
    CScriptEngine engine;
    RegisterProgIds(engine, objects);
    const auto host =
        std::make_shared<CScriptHost>(file, std::vector<std::string>(words.begin() + 2, words.end()), engine, objects);
    engine.AddNamedItem(u"WScript", host, false);
    const bool ran = engine.Execute(std::string_view(*script));
    if (const auto quit = host->QuitCode())
        return *quit;
    if (ran)
        return EXIT_SUCCESS;
    Report(file, engine.Error());
    return EXIT_FAILURE;
}
