#pragma once

#include "widgets/controls/kit_icon.h"
#include "widgets/controls/painted_button.h"

#include <QMargins>
#include <optional>

namespace kestrio {

struct DefaultOutlinedButtonParams {
    // Invalid: white.
    QColor backgroundColor{};
    QColor foregroundColor{};
    std::function<void()> onPressed{};
    double fontSize = 14;
    QString label{};
    KitIcon icon{};
    double iconSize = 24;
    // Unset: the toolkit's (16 left and right).
    std::optional<QMargins> padding{};
};

// The small outlined button with an icon in the primary colour and a heavy label.
class DefaultOutlinedButton : public PaintedButton {
    Q_OBJECT

public:
    explicit DefaultOutlinedButton(const DefaultOutlinedButtonParams &params, QWidget *parent = nullptr);

    const DefaultOutlinedButtonParams &params() const { return m_params; }
    QMargins padding() const;
    QColor borderColor() const;
    QFont labelFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    DefaultOutlinedButtonParams m_params;
};

} // namespace kestrio
