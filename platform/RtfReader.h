#pragma once

class QByteArray;
class QTextDocument;

namespace platform {

// Reads rich text as the word processors of the late 1990s write it into `into`, replacing what it
// held. Returns false when the text is not well formed; what was read up to the fault stays.
// Needs a QGuiApplication: raised text is measured against the metrics of its font.
bool readRtf(const QByteArray &rtf, QTextDocument *into);

} // namespace platform
