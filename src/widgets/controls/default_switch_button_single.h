#pragma once

#include "widgets/controls/switch_segment.h"

namespace kestrio {

// One half of a DefaultSwitchButton: filled with its side's colour and labelled in the
// plain colour when active; plain with an accent label otherwise.
class DefaultSwitchButtonSingle : public SwitchSegment {
    Q_OBJECT

public:
    DefaultSwitchButtonSingle(bool active, const QString &label, DefaultSwitchButtonSide side,
                              const QColor &sideColor, const QColor &plainColor, const QColor &accentColor,
                              QWidget *parent = nullptr);

    bool isActive() const { return isOn(); }
    QColor boxColor() const override;
    QColor labelColor() const;
    QColor foregroundColor() const override { return labelColor(); }
    QFont labelFont() const override;

private:
    QColor m_sideColor;
    QColor m_plainColor;
    QColor m_accentColor;
};

} // namespace kestrio
