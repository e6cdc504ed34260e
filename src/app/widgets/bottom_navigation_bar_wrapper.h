#pragma once

#include <QWidget>

namespace kestrio {

// The bottom bar with a 2-pixel red line across its top.
class BottomNavigationBarWrapper : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLineHeight = 2;
    static constexpr QRgb kLineColor = 0xFFF44336;

    // Takes ownership of the bar.
    explicit BottomNavigationBarWrapper(QWidget *child, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }

private:
    QWidget *m_child;
};

} // namespace kestrio
