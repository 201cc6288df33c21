#pragma once

#include <QtGlobal>

class QByteArray;
class QTextDocument;

namespace platform {

// What reading a document came to.
struct RtfReading {
    // No fault in what was read; a document cut short may be well formed as far as it goes.
    bool wellFormed = false;
    // Reading stopped early, because the rest would ask more of the text layout than it can give.
    bool cut = false;
    // Where reading stopped, in bytes: past the last brace of a document read whole.
    qsizetype stoppedAt = 0;

    bool whole() const { return wellFormed && !cut; }
};

// Reads rich text as the word processors of the late 1990s write it into `into`, replacing what it
// held. What was read up to a fault, or up to where reading stopped, stays.
// Needs a QGuiApplication: text is measured against the metrics of its font.
RtfReading readRtf(const QByteArray &rtf, QTextDocument *into);

} // namespace platform
