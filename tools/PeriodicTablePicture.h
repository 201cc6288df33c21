#pragma once

#include <QImage>
#include <QRect>

namespace tools {

// The periodic table shown by the periodic table window: 568 x 354, 8 bits per pixel with a
// 256-entry colour table, drawn within its top-left 549 x 339 pixels on white.
class PeriodicTablePicture {
public:
    static constexpr QSize size{568, 354};
    static constexpr QSize drawnArea{549, 339};

    // The cell of row 1..9 (8 and 9: lanthanides, actinides) and column 1..18, border included.
    static QRect cellRect(int row, int column);

    static QImage render();
};

} // namespace tools
