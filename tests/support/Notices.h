#pragma once

#include "platform/Notice.h"

#include <mutex>
#include <string>
#include <vector>

/// Collects the notices that are posted while it lives. Each stays on show until DismissAll.
class CNoticeRecorder {
public:
    CNoticeRecorder() {
        m_previous = SetNoticePresenter([this](TNotice notice, std::function<void()> dismissed) {
            const std::scoped_lock lock(m_mutex);
            m_texts.push_back(notice.text.toStdString());
            m_onShow.push_back({std::move(notice.onYes), std::move(dismissed)});
        });
    }
    ~CNoticeRecorder() { SetNoticePresenter(m_previous); }

    std::vector<std::string> Texts() const {
        const std::scoped_lock lock(m_mutex);
        return m_texts;
    }

    void DismissAll(bool answerYes = false) {
        const std::scoped_lock lock(m_mutex);
        for (const TOnShow& notice : m_onShow) {
            if (answerYes && notice.onYes)
                notice.onYes();
            notice.dismissed();
        }
        m_onShow.clear();
    }

private:
    struct TOnShow {
        std::function<void()> onYes;
        std::function<void()> dismissed;
    };

    mutable std::mutex m_mutex;
    std::vector<std::string> m_texts;
    std::vector<TOnShow> m_onShow;
    NoticePresenter m_previous;
};
