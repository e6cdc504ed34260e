#pragma once

#include "widgets/controls/colored_icon_button.h"

namespace kestrio {

// The document button of the product page: the PDF icon and a label in titleMedium.
class SmallIconButton : public ColoredIconButton {
    Q_OBJECT

public:
    SmallIconButton(const QString &label, std::function<void()> onPressed, const QColor &backgroundColor,
                    const QColor &foregroundColor, QWidget *parent = nullptr);
};

} // namespace kestrio
