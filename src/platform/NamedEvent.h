#pragma once

#include "platform/Files.h"

#include <string_view>

/// Lets one of this user's programs wake another. The event lasts while somebody has it open, so setting one
/// that nobody else has open does nothing. Failures are CSystemErrors.
class CNamedEvent {
public:
    explicit CNamedEvent(std::string_view name);

    void Set();
    void Reset();

    /// Readable while the event is set.
    int Descriptor() const { return m_pipe.Descriptor(); }

private:
    CFile m_pipe;
};
