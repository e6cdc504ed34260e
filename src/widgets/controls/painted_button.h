#pragma once

#include <QAbstractButton>
#include <QColor>
#include <functional>

class QPainterPath;

namespace kestrio {

// The common part of the kit's painted buttons: one press handler (none: shown disabled),
// and the surface with the toolkit's hover and press overlays and the focus mark.
class PaintedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PaintedButton(QWidget *parent = nullptr);

    // Without a handler the button is disabled.
    void setOnPressed(std::function<void()> handler);
    bool hasHandler() const { return static_cast<bool>(m_onPressed); }

protected:
    // Fills the shape with the background and the state overlay of the foreground, and
    // strokes the border when one is given.
    void paintSurface(QPainter &painter, const QPainterPath &shape, const QColor &background,
                      const QColor &foreground, const QColor &border = {}, double borderWidth = 1) const;
    bool hitButton(const QPoint &pos) const override;
    // Return and keypad Enter press the button like Space does.
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::function<void()> m_onPressed;
};

} // namespace kestrio
