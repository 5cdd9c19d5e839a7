#include "alerting/SoundSender.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Process.h"

#include <unistd.h>

#include <cmath>
#include <numbers>

namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 8000;
constexpr double kVolume = 0.4;

void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// The first player that is installed.
std::optional<fs::path> FindPlayer() {
    const char* path = getenv("PATH");
    const std::vector<std::string> folders = Split(path ? path : "", ':');
    for (const char* player : {"paplay", "aplay"}) {
        for (const std::string& folder : folders) {
            const fs::path candidate = fs::path(folder) / player;
            if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return std::nullopt;
}

bool IsReadableFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && access(file.c_str(), R_OK) == 0;
}

} // namespace

CSoundSender::CSoundSender(TSenderContext context)
    : CAlertSender(kMethodSound, tr("Sound"), tr("Quorvane alerts by playing beep or wav sound."), std::move(context)) {
}

bool CSoundSender::TestSound(bool wave, const fs::path& path) const {
    return wave ? Play(path) : Beep();
}

void CSoundSender::Deliver(const CXmlNode& method, const TAlert& alert) {
    const std::string& kind = method.GetAttribute("div");
    bool played = false;
    if (kind == "beep")
        played = Beep();
    else if (kind == "wav")
        played = Play(method.GetAttribute("wavpath"));
    WriteAlertLog(alert, !played, fmt::format("{}. {}", played ? "Success" : "Failure", KindText(alert)));
}

bool CSoundSender::Play(const fs::path& file) const {
    const std::optional<fs::path> player = FindPlayer();
    if (!player || !IsReadableFile(file))
        return false;
    try {
        StartDetached({.program = *player, .arguments = {file.string()}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CSoundSender::Beep() const {
    const fs::path file = RuntimeFolder() / "beep.wav";
    try {
        if (!IsReadableFile(file))
            WriteFileAtomically(file, BeepWave(), kPrivateFile);
    } catch (const std::exception&) {
        return false;
    }
    return Play(file);
}

std::string CSoundSender::BeepWave() {
    constexpr int kSamples = kSampleRate * kBeepMs / 1000;
    constexpr int kDataBytes = kSamples * 2;
    std::string wave = "RIFF";
    AppendLittleEndian(wave, 36 + kDataBytes, 4);
    wave += "WAVEfmt ";
    AppendLittleEndian(wave, 16, 4); // size of the format
    AppendLittleEndian(wave, 1, 2);  // PCM
    AppendLittleEndian(wave, 1, 2);  // mono
    AppendLittleEndian(wave, kSampleRate, 4);
    AppendLittleEndian(wave, kSampleRate * 2, 4);
    AppendLittleEndian(wave, 2, 2);  // bytes a frame
    AppendLittleEndian(wave, 16, 2); // bits a sample
    wave += "data";
    AppendLittleEndian(wave, kDataBytes, 4);
    for (int i = 0; i < kSamples; ++i) {
        const double sample = kVolume * std::sin(2 * std::numbers::pi * kBeepHz * i / kSampleRate);
        AppendLittleEndian(wave, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
    return wave;
}
