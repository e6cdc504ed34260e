#pragma once

#include "widgets/controls/small_icon_button.h"

#include <functional>

namespace kestrio {

// A document button of the product card; disabled without an action.
class PdfButton : public SmallIconButton {
    Q_OBJECT
public:
    PdfButton(const QString &label, std::function<void()> onPressed, QWidget *parent = nullptr);
};

} // namespace kestrio
