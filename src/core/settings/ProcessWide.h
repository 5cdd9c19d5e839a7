#pragma once

#include <stdexcept>

/// Base of the objects of which the station has one. They are built and owned like any other; Instance
/// finds the living one for code that has not been handed it.
template <class T>
class CProcessWide {
public:
    CProcessWide(const CProcessWide&) = delete;
    CProcessWide& operator=(const CProcessWide&) = delete;

    static T& Instance() {
        if (!Living())
            throw std::logic_error("a process-wide object is used outside its lifetime");
        return *static_cast<T*>(Living());
    }

    /// The living one, or null outside its lifetime.
    static T* Find() { return static_cast<T*>(Living()); }

protected:
    CProcessWide() {
        if (!Living())
            Living() = this;
    }
    ~CProcessWide() {
        if (Living() == this)
            Living() = nullptr;
    }

private:
    static CProcessWide*& Living() {
        static CProcessWide* living = nullptr;
        return living;
    }
};
