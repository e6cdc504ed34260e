#pragma once

#include <QWidget>

class QVBoxLayout;

namespace kestrio {

// The content of a cart card: a column padded above and below as the kit's
// card pads its children at the sides, with a small gap between its parts.
// It goes into the card as one DefaultCardChild, which adds the side padding.
class CartCardColumn : public QWidget {
    Q_OBJECT

public:
    explicit CartCardColumn(QWidget *parent = nullptr);

    // Appends a part; a gap separates it from the part before.
    void addPart(QWidget *part);
    // Appends a line that belongs to the part before it, without a gap.
    void addLine(QWidget *line);

    // Above the first part and below the last: the card's padding.
    [[nodiscard]] static int padding();
    // Between two parts.
    [[nodiscard]] static int gap();
    // Between two cards of the cart pages.
    [[nodiscard]] static int cardGap();

private:
    QVBoxLayout *m_column;
};

} // namespace kestrio
