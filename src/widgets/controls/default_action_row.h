#pragma once

#include "widgets/controls/tap_button.h"

#include <QColor>
#include <QPointer>
#include <functional>

class QVariantAnimation;

namespace kestrio {

class TintedSvgWidget;

struct DefaultActionRowParts {
    // Optional; the views pass a ColoredSvgAssetButton.
    QWidget *leading = nullptr;
    QWidget *trailing = nullptr;
    // The views pass a SimpleProductColumn.
    QWidget *content = nullptr;
};

// A tappable row of a product list: leading widget, content, trailing widget and an end
// icon, on the primary colour when selected (the colour change animates over 200 ms).
class DefaultActionRow : public TapButton {
    Q_OBJECT

public:
    // Takes ownership of the parts.
    DefaultActionRow(const DefaultActionRowParts &parts, std::function<void()> onTap = {},
                     bool selected = false, bool information = false, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isInformation() const { return m_information; }
    void setOnTap(std::function<void()> onTap);

    TintedSvgWidget *endIcon() const { return m_endIcon; }
    QColor currentBackground() const { return m_background; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void applyEndIcon();

    std::function<void()> m_onTap;
    bool m_selected;
    bool m_information;
    TintedSvgWidget *m_endIcon;
    QColor m_background;
    QVariantAnimation *m_animation;
};

} // namespace kestrio
