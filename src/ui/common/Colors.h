#pragma once

#include <QColor>

// The graph options store a colour as 0xBBGGRR.

inline QColor ColorFromBgr(int bgr) {
    return {bgr & 0xff, bgr >> 8 & 0xff, bgr >> 16 & 0xff};
}

inline int ToBgr(const QColor& color) {
    return color.blue() << 16 | color.green() << 8 | color.red();
}
