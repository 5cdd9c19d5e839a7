#pragma once

#include "alerting/AlertSender.h"

/// Plays a 400 Hz beep or a wave file on this computer, through `paplay` or else `aplay`, and does not wait for
/// it to end.
class CSoundSender : public CAlertSender {
    Q_DECLARE_TR_FUNCTIONS(CSoundSender)

public:
    static constexpr int kBeepHz = 400;
    static constexpr int kBeepMs = 300;

    explicit CSoundSender(TSenderContext context);

    /// The beep, or the wave file at `path`. False when it could not be started.
    bool TestSound(bool wave, const std::filesystem::path& path) const;

    /// A wave file of the beep, for any player.
    static std::string BeepWave();

protected:
    void Deliver(const CXmlNode& method, const TAlert& alert) override;

private:
    bool Play(const std::filesystem::path& file) const;
    bool Beep() const;
};
