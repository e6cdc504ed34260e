#pragma once

#include <QWidget>

namespace kestrio {

// The background of the frame's full pages: the child on a vertical gradient
// from the theme's gradient top colour to its bottom colour (plain without extras).
class AppGradient : public QWidget {
    Q_OBJECT
public:
    explicit AppGradient(QWidget *child, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
};

} // namespace kestrio
