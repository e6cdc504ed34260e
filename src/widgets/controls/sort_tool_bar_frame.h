#pragma once

#include <QWidget>

namespace kestrio {

// The part of the sort tool bar that does not depend on the sort type: a light band
// holding "SORT BY:", the drop-down and the view switch, over a primary line.
class SortToolBarFrame : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the drop-down and the switch.
    SortToolBarFrame(bool compact, QWidget *dropDown, QWidget *viewSwitch, QWidget *parent = nullptr);

    QWidget *band() const { return m_band; }
    QWidget *sortByLabel() const { return m_sortBy; }
    QWidget *dropDown() const { return m_dropDown; }
    QWidget *viewSwitch() const { return m_switch; }
    QWidget *separator() const { return m_separator; }
    QWidget *bottomLine() const { return m_line; }

    static QColor bandColor();

private:
    QWidget *m_band;
    QWidget *m_sortBy;
    QWidget *m_dropDown;
    QWidget *m_switch;
    QWidget *m_separator;
    QWidget *m_line;
};

} // namespace kestrio
