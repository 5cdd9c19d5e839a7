#pragma once

#include <unistd.h>

#include <utility>

/// Owns a file descriptor.
class CDescriptor {
public:
    explicit CDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    CDescriptor(CDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    CDescriptor& operator=(CDescriptor&& other) noexcept {
        Reset(std::exchange(other.m_descriptor, -1));
        return *this;
    }
    ~CDescriptor() { Reset(); }

    int Get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

    void Reset(int descriptor = -1) {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = descriptor;
    }

private:
    int m_descriptor;
};
