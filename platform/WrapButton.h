#pragma once

#include <QPushButton>
#include <QRadioButton>

namespace platform {

// A command button whose caption wraps at word boundaries within its box.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// An option button whose caption wraps within its box beside the indicator. Each option of a
// group keeps its own place in the tab order.
class WrapOption : public QRadioButton {
    Q_OBJECT
public:
    explicit WrapOption(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace platform
