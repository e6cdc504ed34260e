#pragma once

#include "widgets/controls/wrapped_label.h"

namespace kestrio {

// A page or dialog title: displayLarge (27, weight 800, primary blue), or displayMedium
// (23, weight 700, red) in the secondary form. No padding and no line limit; it wraps
// between words.
class HeaderWidget : public WrappedLabel {
    Q_OBJECT

public:
    explicit HeaderWidget(const QString &text, bool secondary = false,
                          Qt::Alignment alignment = Qt::AlignLeft, QWidget *parent = nullptr);

    bool isSecondary() const { return m_secondary; }

private:
    bool m_secondary;
};

} // namespace kestrio
