#pragma once

#include "widgets/controls/colored_svg_asset_button.h"

namespace kestrio {

struct ColoredIconButtonParams {
    KitIcon icon{};
    QColor foregroundColor{};
    // Invalid: the primary colour.
    QColor backgroundColor{};
    std::function<void()> onPressed{};
    QString label{};
    // Unset: titleMedium in the foreground colour.
    std::optional<TextStyle> textStyle{};
};

// A coloured action button with an icon 20 × 20 and a label; padding 12 left and right,
// 8 top and bottom.
class ColoredIconButton : public ColoredSvgAssetButton {
    Q_OBJECT

public:
    explicit ColoredIconButton(const ColoredIconButtonParams &params, QWidget *parent = nullptr);
};

} // namespace kestrio
