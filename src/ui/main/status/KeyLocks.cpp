#include "ui/main/status/KeyLocks.h"

#include <QGuiApplication>

// Last: Xlib defines names that Qt uses.
#include <X11/XKBlib.h>

std::optional<TKeyLocks> ReadKeyLocks() {
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    bool known = true;
    const auto lit = [&](const char* name) {
        int on = 0;
        known = known && XkbGetNamedIndicator(display, XInternAtom(display, name, 0), nullptr, &on, nullptr, nullptr);
        return on != 0;
    };
    const TKeyLocks locks{lit("Caps Lock"), lit("Num Lock"), lit("Scroll Lock")};
    return known ? std::optional(locks) : std::nullopt;
}
