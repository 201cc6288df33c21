#pragma once

#include "tools/IconImage.h"

#include <QByteArray>

#include <span>

namespace tools {

// A Windows icon file holding the images in the given order, each a device-independent bitmap
// with its palette, its colour bits and its AND mask.
QByteArray icoFile(std::span<const IconImage> images);

} // namespace tools
