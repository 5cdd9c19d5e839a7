#pragma once

#include <QString>

#include <vector>

/// A program that the user has added to the Tools menu.
struct TUserTool {
    QString title;
    QString command;
    QString arguments;
    QString folder;
};

/// The placeholders that the editor offers. They stand for nothing when a tool is run.
QStringList ArgumentMacros();
QStringList FolderMacros();

std::vector<TUserTool> LoadUserTools();
void SaveUserTools(const std::vector<TUserTool>& tools);

/// Starts a program, or lets the desktop open a document or an address. Throws a CSystemError.
void RunUserTool(const TUserTool& tool);
