#pragma once

#include "common/bottle_status.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace kestrio {

class ElidedLabel;
class TintedSvgWidget;

// The status of a cylinder: its picture tinted in the status colour and the coloured label.
class BottleStatusWithLabel : public QWidget {
    Q_OBJECT

public:
    BottleStatusWithLabel(BottleStatus status, bool small = false, bool shrink = false, bool vertical = false,
                          QWidget *parent = nullptr);

    BottleStatus status() const { return m_status; }
    TintedSvgWidget *icon() const { return m_icon; }
    ElidedLabel *label() const { return m_label; }

    static QString labelText(BottleStatus status);
    static QColor statusColor(BottleStatus status);
    static QString iconPath(BottleStatus status);
    // 16 × 24 when small, else 32 high.
    static QSize iconSize(BottleStatus status, bool small);
    static QFont labelFont();

    // The horizontal form for item delegates: icon, 4 gap, label (at most 2 lines).
    static void paint(QPainter &painter, const QRectF &rect, BottleStatus status, bool small);

private:
    BottleStatus m_status;
    TintedSvgWidget *m_icon;
    ElidedLabel *m_label;
};

} // namespace kestrio
