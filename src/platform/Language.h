#pragma once

/// The values are those that the profile stores.
enum class Language { English = 0x409, Korean = 0x412 };

/// The language that the profile names, else that of the user's locale.
Language PreferredLanguage();

/// Makes `tr()` answer in that language on every thread, in the program and in its plug-ins. Called once
/// at the start, when the application object exists.
void InstallLanguage(Language language);

Language CurrentLanguage();

inline bool IsKorean() {
    return CurrentLanguage() == Language::Korean;
}
