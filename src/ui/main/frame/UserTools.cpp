#include "ui/main/frame/UserTools.h"

#include "platform/Process.h"
#include "platform/Profile.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace {

constexpr const char* kToolsArray = "User Tools";

QString WithoutMacros(QString text, const QStringList& macros) {
    for (const QString& macro : macros)
        text.remove(macro);
    return text;
}

} // namespace

QStringList ArgumentMacros() {
    return {"$(Arg1)", "$(Arg2)", "$(Arg3)"};
}

QStringList FolderMacros() {
    return {"$(Dir1)", "$(Dir2)", "$(Dir3)"};
}

std::vector<TUserTool> LoadUserTools() {
    CProfile profile;
    std::vector<TUserTool> tools;
    for (int index = 0, count = profile.beginReadArray(kToolsArray); index < count; ++index) {
        profile.setArrayIndex(index);
        const auto text = [&](const char* key) { return profile.value(key).toString(); };
        tools.push_back({text("title"), text("command"), text("arguments"), text("folder")});
    }
    profile.endArray();
    return tools;
}

void SaveUserTools(const std::vector<TUserTool>& tools) {
    CProfile profile;
    profile.remove(kToolsArray);
    profile.beginWriteArray(kToolsArray);
    for (int index = 0; const TUserTool& tool : tools) {
        profile.setArrayIndex(index++);
        profile.setValue("title", tool.title);
        profile.setValue("command", tool.command);
        profile.setValue("arguments", tool.arguments);
        profile.setValue("folder", tool.folder);
    }
    profile.endArray();
}

void RunUserTool(const TUserTool& tool) {
    const QString folder = WithoutMacros(tool.folder, FolderMacros());
    const QFileInfo file(QDir(folder), tool.command);
    const bool isDocument = tool.command.contains('/') && file.exists() && (file.isDir() || !file.isExecutable());

    TCommand command{.program = tool.command.toStdString(), .workingFolder = folder.toStdString()};
    if (isDocument || !QUrl(tool.command).scheme().isEmpty()) {
        command.program = "xdg-open";
        command.arguments = {(isDocument ? file.absoluteFilePath() : tool.command).toStdString()};
    } else {
        for (const QString& argument : QProcess::splitCommand(WithoutMacros(tool.arguments, ArgumentMacros())))
            command.arguments.push_back(argument.toStdString());
    }
    StartDetached(command);
}
