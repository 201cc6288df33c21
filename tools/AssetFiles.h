#pragma once

#include <QDir>
#include <QString>

namespace tools {

// Writes every picture, the icon and the desktop entry into `out`. Returns the names of the
// files it could not write, comma-separated, or an empty text.
QString writeAssetFiles(const QDir &out);

} // namespace tools
