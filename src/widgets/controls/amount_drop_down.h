#pragma once

#include "widgets/controls/drop_down.h"

namespace kestrio {

// The drop-down of order amounts: entries 1 to the largest amount, then "more" (with the
// amount in parentheses on a second line once the amount is beyond the list). Closed, it
// shows the amount as a number, also beyond the list.
class AmountDropDown : public DropDown {
    Q_OBJECT

public:
    explicit AmountDropDown(int largestListed, QWidget *parent = nullptr);

    // Shows the amount: its entry, or the "more" entry beyond the list.
    void showAmount(int amount);
    int shownAmount() const { return m_amount; }
    int largestListed() const { return m_largest; }
    // The index of the "more" entry.
    int moreIndex() const { return m_largest; }

    // "more", or "more\n(<amount>)" beyond the list.
    static QString moreText(int amount, int largestListed);
    // The width of the box a closed amount drop-down shows its number in: the width of
    // an entry, wider for a number that needs it, so that the whole number shows.
    static int numberBoxWidth(const QFontMetrics &metrics, const QString &number);
    // The number as it fits a number box that is given less room than it asks for:
    // shortened with an ellipsis, as a cut one would read as another number.
    static QString fittedNumber(const QFontMetrics &metrics, const QString &number, int boxWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int m_largest;
    int m_amount = 1;
};

} // namespace kestrio
