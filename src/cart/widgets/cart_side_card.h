#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace kestrio {

class CartCardColumn;
class DefaultCard;

// A raised card of the cart pages' side column, titled in the colour of the half.
class CartSideCard : public QWidget {
    Q_OBJECT

public:
    CartSideCard(const QString &title, const QColor &color, QWidget *parent = nullptr);

    void addChild(QWidget *child);
    // A small grey label over an outside value.
    void addLabelledValue(const QString &label, const QString &value);
    // The label at the left, the value in bold at the right.
    void addValueRow(const QString &label, const QString &value);

    // Plain text in a style (outside text is never rich text).
    static QLabel *plainLabel(const QString &text, const QFont &font, const QColor &color);

private:
    DefaultCard *m_card;
    CartCardColumn *m_column;
};

} // namespace kestrio
