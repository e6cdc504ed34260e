#pragma once

#include "theme/text_style.h"
#include "widgets/controls/wrapped_label.h"

namespace kestrio {

// A plain-text label in a theme text style (outside text is never rich text), wrapped
// between words.
inline QLabel *productLabel(const QString &text, const TextStyle &style, QWidget *parent = nullptr)
{
    auto *label = new WrappedLabel(text, parent);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    return label;
}

} // namespace kestrio
