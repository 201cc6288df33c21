#pragma once

#include <QPushButton>
#include <QRadioButton>

namespace platform {

// A command button whose caption wraps at word boundaries within its box. Return and Enter
// press it while it has the focus, as Space does.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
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

// Reports each time its option button becomes the selected one, however that happens (a screen
// reader's Toggle action selects it without a click), and each click on it while it is selected
// already: once for each. It belongs to the option.
class OptionChoice : public QObject {
    Q_OBJECT
public:
    explicit OptionChoice(QAbstractButton *option);

signals:
    void chosen();

private:
    bool m_selectedAtPress = false;
};

} // namespace platform
