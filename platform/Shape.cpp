/*
 * Draws a rectangle or circle from stored fill and border values. Each setter stores its value and
 * schedules a repaint, and the painting reads them all afresh, so the setters may be called in any
 * order.
 */
#include "platform/Shape.h"

#include "platform/Colors.h"

#include <QPainter>

namespace platform {

Shape::Shape(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setFill(std::optional<Rgb> fill)
{
    m_fill = fill;
    update();
}

void Shape::setBorderColor(Rgb colour)
{
    m_borderColor = colour;
    update();
}

void Shape::setBorderWidth(int width)
{
    m_borderWidth = qMax(0, width);
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRectF box = rect();
    if (m_kind == Kind::Circle) {
        const qreal d = qMin(box.width(), box.height());
        // A 100 by 40 box gives d = 40 and a square from x = 30 to 70.
        box = QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    }
    // The border lies inside the box, as wide as asked.
    const qreal w = m_borderWidth;
    // A pen straddles its path, so each edge moves in by half the width: 1.5 for a border of 3.
    const QRectF inner = box.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setRenderHint(QPainter::Antialiasing, m_kind == Kind::Circle);
    p.setPen(m_borderWidth > 0
                 ? QPen(toQColor(m_borderColor), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                 : QPen(Qt::NoPen));
    p.setBrush(m_fill ? QBrush(toQColor(*m_fill)) : QBrush(Qt::NoBrush));
    const QRectF target = m_borderWidth > 0 ? inner : box;
    if (m_kind == Kind::Circle)
        p.drawEllipse(target);
    else
        p.drawRect(target);
}

} // namespace platform
