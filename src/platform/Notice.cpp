#include "platform/Notice.h"

#include "base/Text.h"

#include <mutex>
#include <set>
#include <utility>

namespace {

struct TPort {
    std::mutex mutex;
    NoticePresenter presenter;
    std::set<QString> onShow;
};

TPort& Port() {
    static TPort port;
    return port;
}

} // namespace

void PostNotice(TNotice notice) {
    std::unique_lock lock(Port().mutex);
    const NoticePresenter presenter = Port().presenter;
    if (!presenter) {
        std::fputs(fmt::format("{}\n", notice.text).c_str(), stderr);
        return;
    }
    if (!Port().onShow.insert(notice.text).second)
        return;
    lock.unlock();

    auto dismissed = [text = notice.text] {
        const std::scoped_lock dismissing(Port().mutex);
        Port().onShow.erase(text);
    };
    presenter(std::move(notice), std::move(dismissed));
}

NoticePresenter SetNoticePresenter(NoticePresenter presenter) {
    const std::scoped_lock lock(Port().mutex);
    Port().onShow.clear();
    return std::exchange(Port().presenter, std::move(presenter));
}
