#pragma once

#include "platform/EventSocket.h"
#include "probes/apps/database/OdbcPoll.h"
#include "probes/framework/ProbeService.h"

/// A service that checks a database server through an ODBC driver: its connection string and its checks.
template <typename TSettings>
class COdbcService : public CProbeService<TSettings> {
protected:
    /// May throw a TOdbcError for a setting that cannot be passed to the driver. What it asks of the network ends
    /// at the poll's deadline.
    virtual std::string ConnectionString(const CDeadline& deadline) const = 0;
    virtual std::vector<OdbcCheck> Checks() const = 0;
    virtual const char* TypeName() const = 0;
    virtual int DetectionPort() const = 0;

    void Check(const TPollLimits& limits, TPollOutcome& outcome) override {
        const std::vector<OdbcCheck> checks = Checks();
        if (auto text = PollThroughOdbc([this](const CDeadline& deadline) { return ConnectionString(deadline); },
                                        checks, TypeName(), limits, outcome))
            this->SetResponseText(std::move(*text));
        if (outcome.status == EXT_STATUS_OK)
            this->ExceedsThreshold(limits, outcome);
    }

    bool Answers(std::chrono::milliseconds timeout) override {
        CEventSocket socket(timeout);
        socket.Connect(this->Host(), DetectionPort());
        return true;
    }
};
