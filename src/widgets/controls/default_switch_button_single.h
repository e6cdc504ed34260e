#pragma once

#include "widgets/controls/default_switch_button_side.h"

#include <QColor>
#include <QWidget>

namespace kestrio {

// One half of a DefaultSwitchButton: filled with its side's colour and labelled in the
// plain colour when active; plain with an accent label otherwise. It takes no input itself.
class DefaultSwitchButtonSingle : public QWidget {
    Q_OBJECT

public:
    DefaultSwitchButtonSingle(bool active, const QString &label, DefaultSwitchButtonSide side,
                              const QColor &sideColor, const QColor &plainColor, const QColor &accentColor,
                              QWidget *parent = nullptr);

    bool isActive() const { return m_active; }
    QString label() const { return m_label; }
    QColor boxColor() const;
    QColor labelColor() const;
    QFont labelFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_active;
    QString m_label;
    DefaultSwitchButtonSide m_side;
    QColor m_sideColor;
    QColor m_plainColor;
    QColor m_accentColor;
};

} // namespace kestrio
