#pragma once

#include "theme/text_style.h"

#include <QLabel>

namespace kestrio {

// A plain-text label in a theme text style (outside text is never rich text).
inline QLabel *productLabel(const QString &text, const TextStyle &style, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

} // namespace kestrio
