#pragma once

#include <QColor>
#include <QWidget>

namespace kestrio {

// The big round mark of a sending's outcome: a check mark or an exclamation mark.
class CartOutcomeIcon : public QWidget {
    Q_OBJECT

public:
    CartOutcomeIcon(bool success, const QColor &color, int size = 110, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_success;
    QColor m_color;
    int m_size;
};

} // namespace kestrio
