#pragma once

#include "tools/IconImage.h"

namespace tools {

// The application icon: a white window with a cyan title bar, seen in perspective, casting a
// grey shadow.
class WindowIcon {
public:
    static IconImage sixteenColours(int size); // 32 or 16
    static IconImage twoColours();             // 32 x 32

    static QList<QRgb> vgaPalette();
};

} // namespace tools
