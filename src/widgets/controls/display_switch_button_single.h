#pragma once

#include "widgets/controls/kit_icon.h"

#include <QWidget>

namespace kestrio {

// One half of the card/list switch: primary with white icon and label when selected,
// light with primary ones otherwise. It takes no input itself.
class DisplaySwitchButtonSingle : public QWidget {
    Q_OBJECT

public:
    DisplaySwitchButtonSingle(bool selected, const KitIcon &icon, const QString &label, bool left,
                              QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    QString label() const { return m_label; }
    QColor boxColor() const;
    QColor contentColor() const;
    QFont labelFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_selected;
    KitIcon m_icon;
    QString m_label;
    bool m_left;
};

} // namespace kestrio
