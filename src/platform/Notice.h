#pragma once

#include <QString>

#include <functional>

/// Something to tell the user, from code that has no window.
struct TNotice {
    enum class Level { Information, Warning, Error };

    QString text;
    Level level = Level::Warning;

    /// Makes the notice a question; called on the user-interface thread when the answer is Yes.
    std::function<void()> onYes;
};

/// Callable from any thread. It never waits, and a text that is still on show is not shown again.
void PostNotice(TNotice notice);

inline void PostNotice(const QString& text, TNotice::Level level = TNotice::Level::Warning) {
    PostNotice({text, level, {}});
}

/// Called on the posting thread. It must not wait, and calls `dismissed` when the notice has gone.
using NoticePresenter = std::function<void(TNotice notice, std::function<void()> dismissed)>;

/// Without a presenter notices go to standard error. Returns the one that it replaces.
NoticePresenter SetNoticePresenter(NoticePresenter presenter);
