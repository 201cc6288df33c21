#pragma once

#include <QTextEdit>

namespace platform {

// A read-only view of one rich-text document from the resources, opening at its top.
class RichTextView : public QTextEdit {
    Q_OBJECT
public:
    // With a horizontal scroll bar, lines run on instead of wrapping at the view's width.
    enum class ScrollBars { Vertical, Both };
    Q_ENUM(ScrollBars)

    RichTextView(const QString &resourcePath, ScrollBars bars, QWidget *parent = nullptr);
};

} // namespace platform
