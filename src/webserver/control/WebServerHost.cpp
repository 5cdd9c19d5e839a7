#include "webserver/control/WebServerHost.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/NamedLock.h"
#include "platform/Process.h"
#include "webserver/control/StatusRing.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kLookInterval{25};

TWebHostStart TakeVerdict() {
    try {
        const std::string text = CStatusRing().Take().value_or("");
        if (EqualsNoCase(text, kStartSucceeded))
            return TWebHostStart::Started;
        return EqualsNoCase(text, kStartFailed) ? TWebHostStart::Failed : TWebHostStart::NoVerdict;
    } catch (const CSystemError&) {
        return TWebHostStart::NoVerdict;
    }
}

void CopyIfPossible(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_regular_file(from, error) || fs::equivalent(from, to, error))
        return;
    try {
        CopyFileAtomically(from, to);
    } catch (const CSystemError&) {
        // The pages can be read without it.
    }
}

} // namespace

CWebServerHost::CWebServerHost(QObject* parent, fs::path program, std::chrono::milliseconds patience)
    : QObject(parent), m_program(std::move(program)), m_patience(patience), m_timer(this) {}

bool CWebServerHost::IsRunning() {
    try {
        return CNamedLock::IsHeld(kWebHostLockName);
    } catch (const CSystemError&) {
        return false; // no host can run without the runtime folder
    }
}

void CWebServerHost::CopyWebFiles(const fs::path& oldRoot, const fs::path& newRoot) {
    if (oldRoot.empty() || newRoot.empty())
        return;
    std::error_code error;
    fs::create_directories(newRoot / "images", error);
    CopyIfPossible(oldRoot / "web.css", newRoot / "web.css");
    for (fs::directory_iterator image(oldRoot / "images", error), end; image != end; image.increment(error))
        CopyIfPossible(*image, newRoot / "images" / image->path().filename());
}

void CWebServerHost::Start(const TWebHostSettings& settings) {
    if (IsRunning())
        return Report(TWebHostStart::AlreadyRunning);
    if (!Launch({kStartOption, settings.address, std::to_string(settings.port), settings.rootFolder,
                 settings.defaultDocument}))
        return Report(TWebHostStart::Failed);

    const auto verdict = std::make_shared<TWebHostStart>();
    Await([verdict] { return (*verdict = TakeVerdict()) != TWebHostStart::NoVerdict; },
          [this, verdict](bool) { emit StartFinished(*verdict); });
}

void CWebServerHost::Restart(const TWebHostSettings& settings) {
    EndHost([this, settings](bool ended) { ended ? Start(settings) : Report(TWebHostStart::Failed); });
}

void CWebServerHost::Stop() {
    EndHost([this](bool ended) { emit StopFinished(ended); });
}

void CWebServerHost::EndHost(Done done) {
    if (IsRunning())
        Launch({kStopOption});
    Await([] { return !IsRunning(); }, std::move(done));
}

bool CWebServerHost::Launch(std::vector<std::string> arguments) const {
    try {
        CStatusRing::Discard();
        StartDetached({m_program, std::move(arguments), m_program.parent_path()});
        return true;
    } catch (const CSystemError&) {
        return false;
    }
}

void CWebServerHost::Report(TWebHostStart outcome) {
    Await([] { return true; }, [this, outcome](bool) { emit StartFinished(outcome); });
}

void CWebServerHost::Await(std::function<bool()> condition, Done done) {
    m_timer.disconnect(this);
    m_timer.callOnTimeout(this, [this, condition = std::move(condition), done = std::move(done), since = CStopwatch()] {
        const bool happened = condition();
        if (happened || since.Elapsed() >= m_patience) {
            m_timer.stop();
            done(happened);
        }
    });
    m_timer.start(kLookInterval);
}
