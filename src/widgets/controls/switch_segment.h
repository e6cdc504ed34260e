#pragma once

#include "widgets/controls/switch_button_active_side.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace kestrio {

class KitIcon;

// One segment of a SegmentedSwitch: a box rounded on its outer side only,
// holding a label, or an icon and a label side by side, one line with an
// ellipsis; on or off. The segment kinds give its colours, font, icon and
// measures; it takes no input itself. A screen reader meets it as a radio
// button of its label, checked while it is on.
class SwitchSegment : public QWidget {
    Q_OBJECT

public:
    struct Measures {
        double radius = 0;
        int paddingX = 0;
        int paddingY = 0;
        double iconSize = 0; // only with an icon
        double gap = 0;      // between the icon and the label
    };

    SwitchSegment(SwitchButtonActiveSide side, const QString &label, bool on, const Measures &measures,
                  QWidget *parent = nullptr);

    SwitchButtonActiveSide side() const { return m_side; }
    QString label() const { return m_label; }
    bool isOn() const { return m_on; }
    void setOn(bool on);
    // An invalid colour leaves the box unfilled.
    virtual QColor boxColor() const = 0;
    // The label's colour, and the icon's.
    virtual QColor foregroundColor() const = 0;
    virtual QFont labelFont() const = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // None: the label alone, centred.
    virtual const KitIcon *icon() const { return nullptr; }
    void paintEvent(QPaintEvent *e) override;

private:
    SwitchButtonActiveSide m_side;
    QString m_label;
    bool m_on;
    Measures m_measures;
};

} // namespace kestrio
