#pragma once

#include "widgets/foundation/wrapped_text.h"

#include <QLabel>

namespace kestrio {

// A label whose plain text wraps between words only (WrappedText): a word wider than the
// label makes the text smaller or is elided. Qt's own word wrap lets such a word run past
// the label's edge, where it is cut, and asks for the whole word's width at least, which
// pushes a narrow window's page past its edge. Everything else is the QLabel's: its font,
// colours, style sheet, margins, alignment and what it tells a screen reader. A text that
// may be selected with the mouse is selected in the lines as shown.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(const QString &text = {}, QWidget *parent = nullptr);

    // The text as painted in the label's width.
    WrappedText laidOut() const;
    // Where the lines lie: the contents less the margin and the indent, as QLabel places them.
    QRect textRect() const;
    QString selectedText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Selection {
        QString text;
        qsizetype anchor = 0;
        qsizetype cursor = 0;
    };

    const WrappedText &laidOutIn(int textWidth) const;
    // Between the label's edges and its text.
    QMargins textMargins() const;
    bool selectable() const;
    // The position in the text nearest to `point`, in the lines as shown.
    qsizetype positionAt(const QPointF &point) const;
    // The selection's ends in the text, first the lower; an empty range when nothing is selected.
    std::pair<qsizetype, qsizetype> selectedRange() const;
    void select(qsizetype anchor, qsizetype cursor);
    void copyTo(int mode) const;

    // The last layout, for the text, font and width it was made for: a layout asks a label
    // for its height and size more than once before it paints.
    mutable WrappedText m_laidOut;
    mutable QFont m_laidOutFont;
    mutable int m_laidOutWidth = -1;
    Selection m_selection;
};

} // namespace kestrio
