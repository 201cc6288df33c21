#pragma once

#include "platform/Rgb.h"

#include <QWidget>

#include <optional>

namespace platform {

// A decoration: a rectangle filling its box, or a circle of the box's smaller side centred in
// it; filled solid or outline only; a border of its own colour and width, or none. It never takes
// the mouse, so clicks reach what lies beneath.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    explicit Shape(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setFill(std::optional<Rgb> fill);
    std::optional<Rgb> fill() const { return m_fill; }
    void setBorderColor(Rgb colour);
    Rgb borderColor() const { return m_borderColor; }
    // Width 0 draws no border.
    void setBorderWidth(int width);
    int borderWidth() const { return m_borderWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    std::optional<Rgb> m_fill;
    Rgb m_borderColor;
    int m_borderWidth = 1;
};

} // namespace platform
