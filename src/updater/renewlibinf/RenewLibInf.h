#pragma once

// The exports of renewlibinf.so, which holds what ties the updater to this product.

class QWidget;

enum UpdateString {
    IDS_UPDATE_ROOT,    ///< the settings file in the program folder
    IDS_UPDATE_VERSION, ///< the update number of a new installation
    IDS_WINDOWS_TITLE,
};

extern "C" {

/// Null when there is no such text.
[[gnu::visibility("default")]] const char* LoadUpdateString(UpdateString id);

/// 1 when an update may be installed; 0 when this user's station runs, and the user has been told.
[[gnu::visibility("default")]] int PreCheckForUpdate(QWidget* owner);
}
