#pragma once

#include "widgets/foundation/accessibility/painted_rows.h"

#include <QListView>

namespace kestrio {

class ScannedProductListModel;

// The scan list. Each row has two parts a user acts on: the add-to-cart
// button and the row itself. The keyboard moves between rows with Up/Down, each time onto
// the row itself, and between the two parts with Left/Right; Enter or Space acts on the
// focused part. A screen reader finds the button as the row's push button, both parts as
// the row's actions, and only the row or button the keyboard is on reports the keys, while
// the list has them.
class ScannedProductListView : public QListView, public PaintedRows {
    Q_OBJECT
public:
    enum class Part { row, cartButton };

    explicit ScannedProductListView(ScannedProductListModel *model, QWidget *parent = nullptr);

    [[nodiscard]] ScannedProductListModel *productModel() const { return m_model; }

    // Rows show the info icon instead of the navigation arrow (side column shown).
    void setInformation(bool information);
    [[nodiscard]] bool information() const { return m_information; }

    [[nodiscard]] Part focusedPart() const { return m_focusedPart; }

    [[nodiscard]] int paintedRowCount() const override;
    [[nodiscard]] QString paintedRowText(int row) const override;
    [[nodiscard]] QRect paintedRowRect(int row) const override;
    [[nodiscard]] int paintedRowAt(const QPoint &point) const override;
    [[nodiscard]] QStringList paintedRowActions(int row) const override;
    void triggerPaintedRowAction(int row, int action) override;
    [[nodiscard]] int paintedRowOwnAction(int row) const override;
    [[nodiscard]] QRect paintedActionRect(int row, int action) const override;
    [[nodiscard]] int currentPaintedRow() const override;
    [[nodiscard]] int currentPaintedAction() const override;
    [[nodiscard]] bool isPaintedRowSelected(int row) const override;
    // The row the left button holds down, off its add-to-cart button: its tap feedback.
    [[nodiscard]] bool isHeld(const QModelIndex &index) const { return m_held && index == m_pressedIndex; }

Q_SIGNALS:
    void rowTapped(int row);
    void addToCartTapped(int row);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    [[nodiscard]] Part partAt(const QPoint &pos, const QModelIndex &index) const;
    // Moves the mark to a part of the current row and tells a screen reader of it.
    void focusPart(Part part);
    void activate(int row, Part part);
    void setHeld(bool held);

    ScannedProductListModel *m_model;
    bool m_information = false;
    Part m_focusedPart = Part::row;
    QPersistentModelIndex m_pressedIndex;
    Part m_pressedPart = Part::row;
    bool m_held = false;
};

} // namespace kestrio
