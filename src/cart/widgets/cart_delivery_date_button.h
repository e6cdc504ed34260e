#pragma once

#include "widgets/controls/kit_icon.h"
#include "widgets/controls/painted_button.h"

namespace kestrio {

// The cart's DELIVERY DATE button: the calendar picture and the label on the
// primary colour, as the kit's coloured buttons draw them, but the label
// wraps onto a second line where the card is too narrow for it (the French
// label is long).
class CartDeliveryDateButton : public PaintedButton {
    Q_OBJECT

public:
    explicit CartDeliveryDateButton(std::function<void()> onPressed, QWidget *parent = nullptr);

    [[nodiscard]] QString label() const { return text(); }
    // The lines of the label at the button's width.
    [[nodiscard]] QStringList labelLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // No limit: the label wraps as often as a narrow side column needs and is never cut.
    static constexpr int kMaxLines = 0;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QMargins padding() const;
    [[nodiscard]] double labelWidth(int buttonWidth) const;

    KitIcon m_icon;
};

} // namespace kestrio
