#pragma once

#include "theme/text_style.h"
#include "widgets/controls/kit_icon.h"
#include "widgets/controls/painted_button.h"

#include <QMargins>
#include <optional>

namespace kestrio {

struct ColoredSvgAssetButtonParams {
    // ":/assets/graphics/add_to_cart.svg" and the like.
    QString assetPath{};
    QColor foregroundColor{};
    // Invalid: the primary colour.
    QColor backgroundColor{};
    std::function<void()> onPressed{};
    QString label{};
    double pictureSize = 20;
};

// A coloured action button: a picture tinted in the foreground colour and an optional
// label, on a rounded rectangle of radius 8, at least 32 × 32.
class ColoredSvgAssetButton : public PaintedButton {
    Q_OBJECT

public:
    explicit ColoredSvgAssetButton(const ColoredSvgAssetButtonParams &params, QWidget *parent = nullptr);

    QString label() const { return m_label; }
    // The label as drawn at the button's width: one line, cut with an ellipsis.
    QString shownLabel() const;
    QMargins padding() const;
    QColor backgroundColor() const;
    QColor foregroundColor() const { return m_foreground; }
    QFont labelFont() const;
    double pictureSize() const { return m_pictureSize; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The icon form: padding 12 left and right always, the label in `labelStyle`.
    ColoredSvgAssetButton(const KitIcon &icon, const QColor &foreground, const QColor &background,
                          std::function<void()> onPressed, const QString &label,
                          const std::optional<TextStyle> &labelStyle, QWidget *parent);

    void paintEvent(QPaintEvent *e) override;

private:
    [[nodiscard]] double labelWidth() const;

    KitIcon m_icon;
    QColor m_foreground;
    QColor m_background;
    QString m_label;
    double m_pictureSize;
    bool m_iconForm = false;
    std::optional<TextStyle> m_labelStyle;
};

} // namespace kestrio
