#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class QAbstractItemModel;

namespace kestrio {

class PaintedRowAccessible;
class PaintedRows;

// The accessible of a list of painted rows: one child per row (PaintedRowAccessible, or
// the accessible of the widget placed over the row), then the list's own widgets that a
// reader meets inside it (the holders of its scroll bars).
//
// A row's accessible is made when a reader first asks for it and kept while the row says
// and does what it did: a list that is an item view ends it when a change of its model
// takes the row away or puts another in its place, and ends a button of a kept row that
// the row no longer has. A reader is then told that it is gone, and a question that comes
// late is answered so.
class PaintedRowsAccessible : public QAccessibleWidget {
public:
    PaintedRowsAccessible(QWidget *view, PaintedRows *rows);
    ~PaintedRowsAccessible() override;

    [[nodiscard]] PaintedRows *rows() const { return m_rows; }

    // Tells a screen reader of what has the keys in `view`, a list of painted rows that has
    // them: its current row, or the button of that row that the keyboard's ring is on.
    // The list calls it as the ring moves, within a row or to another.
    static void tellFocus(QWidget *view);
    // Tells a screen reader that the button the ring is on opened or closed what it opens
    // (a card's DETAILS), when it did since the reader was told of the button. Called when
    // the list's rows change.
    static void tellRingState(QWidget *view);
    // `view`, an item view, was given another model: the rows of the one before are gone.
    static void modelReplaced(QWidget *view);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

protected:
    // Follows the model of the item view: its changes end what they take away. Called before
    // a part is made, so that no part is made unwatched.
    void watchModel() const;
    // Ends the accessibles of the parts of its own that a change of the model took away
    // (a calendar's days of another month). Called after every change of the model.
    virtual void endGoneParts() const {}

private:
    // What has the keys inside the list: the current row, or its ringed button.
    [[nodiscard]] QAccessibleInterface *keysInside() const;
    // The list's own widgets a reader meets among its children, after the rows: all but
    // the viewport, whose rows and placed widgets are the list's.
    [[nodiscard]] QWidgetList ownChildren() const;

    // Before a change of the rows: what each kept row says and does.
    void rememberRows() const;
    // After it: ends the rows that are gone or say otherwise, and the buttons gone from
    // the rows kept.
    void endGoneRows() const;
    void endGoneButtons() const;
    // Ends the row's accessible and its buttons'; the ids of those ended.
    QList<QAccessible::Id> endRow(int row) const;
    // After the accessibles `ended` were: where the one a reader was last told has the keys
    // is among them, tells the reader of what has them now, as Qt tells of the widget that
    // takes the keys from one destroyed.
    void toldOnesEnded(const QList<QAccessible::Id> &ended) const;
    static void tellAgain(QWidget *view);

    PaintedRows *m_rows;
    // The rows' interfaces, made when first asked for and kept while their rows are there.
    mutable QHash<int, QAccessible::Id> m_children;
    // The model followed, the connections' context, and what the kept rows said and did
    // before the change under way.
    mutable QPointer<QAbstractItemModel> m_model;
    mutable std::unique_ptr<QObject> m_modelWatch;
    mutable QHash<int, QString> m_toldBefore;
    // The button the reader was last told has the keys, and whether it was open then; what
    // it was last told has them.
    mutable QAccessible::Id m_toldButton = 0;
    std::optional<bool> m_toldExpanded;
    mutable QAccessible::Id m_toldKeys = 0;
};

} // namespace kestrio
