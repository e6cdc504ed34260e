#pragma once

#include "widgets/foundation/animated_keyed_list.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace kestrio {

class CartLineListModel;

// The frame both cart pages share: the title outside the scrolling, the main column
// that scrolls as a whole and the side column that scrolls by itself where the page
// geometry shows one. The main column holds the top part, the pages' lists and the
// bottom part; the parts are made anew from values, the lists stay.
class CartPageFrame : public QWidget {
    Q_OBJECT

public:
    // What the keyboard first meets in the main column: its first control, or (a page that
    // sums up what it will do before its buttons) the scrolling column itself.
    enum class MainColumnKeys { firstControl, wholeColumn };

    explicit CartPageFrame(const QString &title, MainColumnKeys keys = MainColumnKeys::firstControl,
                           QWidget *parent = nullptr);
    // Fills the page edge to edge with a frame of that title.
    static CartPageFrame *fill(QWidget *page, const QString &title,
                               MainColumnKeys keys = MainColumnKeys::firstControl);

    [[nodiscard]] QVBoxLayout *top() const { return m_top; }
    [[nodiscard]] QVBoxLayout *bottom() const { return m_bottom; }
    [[nodiscard]] QVBoxLayout *side() const { return m_side; }
    [[nodiscard]] QScrollArea *mainScroll() const { return m_mainScroll; }

    // Places a list between the top and the bottom part, after the lists placed before.
    void addList(QWidget *list);
    // Places a list of the model's lines so: its cards as far apart as the cards of a
    // column, made and kept up to date by the page; the Tab order follows its rows.
    AnimatedKeyedList *addLineList(CartLineListModel *model, const QString &name,
                                   AnimatedKeyedList::RowFactory factory,
                                   AnimatedKeyedList::RowUpdater updater);
    // Drops the parts' widgets but `kept`, which stays in its place; the name of the control
    // that had the focus in them.
    QString clearParts(const QWidget *kept = nullptr);
    // Gives the focus back to the control of that name, and sets the Tab order once
    // the page stands as shown.
    void partsRebuilt(const QString &focusName);
    void scheduleTabOrder();

private:
    QVBoxLayout *m_mainColumn;
    QVBoxLayout *m_top;
    QVBoxLayout *m_bottom;
    QVBoxLayout *m_side;
    QScrollArea *m_mainScroll;
    int m_lists = 0;
    bool m_tabOrderPending = false;
};

} // namespace kestrio
