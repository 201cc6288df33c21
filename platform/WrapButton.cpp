/*
 * Draws button captions that wrap, and reports when an option is chosen. Both paint methods let
 * the style draw the button's own parts without text, then draw the caption and the focus frame
 * themselves in rectangles the style supplies. OptionChoice paints nothing; it combines three
 * signals of one button, relying on their order during a click: pressed, toggled, clicked.
 */
#include "platform/WrapButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

WrapButton::WrapButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text left in, the style would draw its own unwrapped caption under the wrapped one.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QPalette::ColorRole role = QPalette::ButtonText;
    p.drawItemText(textRect.adjusted(1, 0, -1, 0),
                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                   isEnabled(), text(), role);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void WrapButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A held key presses once, as a held Space does.
        if (!event->isAutoRepeat())
            click();
        // Repeats are swallowed too, so they reach neither the base class nor the parent.
        return;
    }
    QPushButton::keyPressEvent(event);
}

WrapOption::WrapOption(const QString &text, QWidget *parent) : QRadioButton(text, parent) {}

void WrapOption::focusInEvent(QFocusEvent *event)
{
    // QAbstractButton would take the other options of the group out of the tab order here.
    QWidget::focusInEvent(event);
}

void WrapOption::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    option.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // A box lower than the style's indicator gets one of its own height rather than one cut off.
    if (option.rect.height() > height())
        option.rect = QRect(option.rect.left(), 0, height(), height());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    // A fresh option is needed, since the first has lost its text and had its rectangle narrowed
    // to the indicator.
    QStyleOptionButton withText;
    initStyleOption(&withText);
    QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &withText, this);
    textRect.setTop(0);
    // QRect's bottom is inclusive, so height() - 1 makes the text area span the full height.
    textRect.setBottom(height() - 1);
    p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(),
                   isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measured with the same flags as the drawing, so the frame fits the wrapped lines.
        focus.rect = p.fontMetrics().boundingRect(
            textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

OptionChoice::OptionChoice(QAbstractButton *option) : QObject(option)
{
    // Pressed arrives before the click changes the state, so this keeps what the option was
    // beforehand.
    connect(option, &QAbstractButton::pressed, this,
            [this, option] { m_selectedAtPress = option->isChecked(); });
    connect(option, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected)
            emit chosen();
    });
    // A click that selects the option has been reported by its toggle already.
    connect(option, &QAbstractButton::clicked, this, [this] {
        // An unselected option stores false, reports through toggled and stays silent here; a
        // selected one stores true, does not toggle and reports here.
        if (m_selectedAtPress)
            emit chosen();
    });
}

} // namespace platform
