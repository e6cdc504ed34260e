#pragma once

#include "widgets/controls/kit_icon.h"
#include "widgets/controls/switch_segment.h"

namespace kestrio {

// One half of the card/list switch: primary with white icon and label when selected,
// light with primary ones otherwise.
class DisplaySwitchButtonSingle : public SwitchSegment {
    Q_OBJECT

public:
    DisplaySwitchButtonSingle(bool selected, const KitIcon &icon, const QString &label, bool left,
                              QWidget *parent = nullptr);

    bool isSelected() const { return isOn(); }
    QColor boxColor() const override;
    QColor contentColor() const;
    QColor foregroundColor() const override { return contentColor(); }
    QFont labelFont() const override;

protected:
    const KitIcon *icon() const override { return &m_icon; }

private:
    KitIcon m_icon;
};

} // namespace kestrio
