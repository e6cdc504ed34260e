#pragma once

#include <QWidget>

class QLabel;
class QPainter;

namespace kestrio {

// A label and a value at the two ends of one row; inverted draws both in white (on a
// selected, primary-coloured background).
class ProductDetailRow : public QWidget {
    Q_OBJECT

public:
    explicit ProductDetailRow(const QString &label, const QString &value, bool inverted = false,
                              QWidget *parent = nullptr);

    QLabel *labelWidget() const { return m_label; }
    QLabel *valueWidget() const { return m_value; }

    // The fonts and colours of the two texts under the current theme.
    static QFont labelFont();
    static QColor labelColor(bool inverted);
    static QFont valueFont();
    static QColor valueColor(bool inverted);

    // The same row for item delegates.
    static int rowHeight();
    static void paint(QPainter &painter, const QRectF &rect, const QString &label, const QString &value,
                      bool inverted);

private:
    QLabel *m_label;
    QLabel *m_value;
};

} // namespace kestrio
