#pragma once

#include <QLineEdit>

namespace platform {

// A text box. A multi-line box takes Enter as a line break (counting towards its length
// limit, like any character) instead of passing it on. A length limit never leaves half a
// character: a pair of surrogates that it would cut in two is dropped whole.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(bool multiLine, QWidget *parent = nullptr);
    bool isMultiLine() const { return m_multiLine; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_multiLine;
};

// Lets the window's accelerators through a text box that would take them as undo or cut.
void passAcceleratorsThrough(QWidget *box);

} // namespace platform
