#include "platform/WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

WrapButton::WrapButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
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
    p.drawControl(QStyle::CE_RadioButton, option);
    QStyleOptionButton withText;
    initStyleOption(&withText);
    QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &withText, this);
    textRect.setTop(0);
    textRect.setBottom(height() - 1);
    p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(),
                   isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = p.fontMetrics().boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter |
                                                                Qt::TextWordWrap,
                                                  caption);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace platform
