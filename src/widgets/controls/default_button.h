#pragma once

#include "widgets/controls/fixed_padding_size.h"
#include "widgets/controls/painted_button.h"
#include "widgets/foundation/wrapped_text.h"

#include <optional>

namespace kestrio {

struct DefaultButtonParams {
    // Invalid: the primary colour (filled) or the scheme's background, white (outlined).
    QColor backgroundColor{};
    // Invalid: white on primary (filled) or the primary colour (outlined).
    QColor foregroundColor{};
    std::function<void()> onPressed{};
    double fontSize = 21;
    QString label{};
    // Off: the button fills the width it is given.
    bool shrink = false;
    int fontWeight = 700;
    bool outlined = false;
    FixedPaddingSize paddingSize = FixedPaddingSize::compact;
    // Unset: 16. The outlined form is always 16.
    std::optional<double> radius{};
    // The label may wrap within the button's width, between its words.
    bool flexibleLabel = false;
};

// The large text button of forms and pages, filled or outlined.
class DefaultButton : public PaintedButton {
    Q_OBJECT

public:
    explicit DefaultButton(const DefaultButtonParams &params, QWidget *parent = nullptr);

    const DefaultButtonParams &params() const { return m_params; }
    void setLabel(const QString &label);

    QColor backgroundColor() const;
    QColor foregroundColor() const;
    QColor borderColor() const;
    double radius() const;
    int padding() const;
    QFont labelFont() const;
    // Where the label lies in the button, and the label as painted there.
    QRectF labelRect() const;
    WrappedText laidOutLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    DefaultButtonParams m_params;
};

} // namespace kestrio
