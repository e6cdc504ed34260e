#pragma once

#include "widgets/controls/fixed_padding_size.h"

#include <QMargins>
#include <QWidget>
#include <optional>

namespace kestrio {

struct FixedPaddingParams {
    std::optional<double> vertical{};
    std::optional<FixedPaddingSize> verticalSize{};
    std::optional<double> horizontal{};
    std::optional<FixedPaddingSize> horizontalSize{};
    std::optional<double> left{};
    std::optional<double> top{};
};

// Padding around one child. A size wins over a number; an unset amount is 16. The left
// and top amounts, when given, replace those two sides.
class FixedPadding : public QWidget {
    Q_OBJECT

public:
    using Params = FixedPaddingParams;

    // Takes ownership of the child.
    explicit FixedPadding(QWidget *child, const Params &params = {}, QWidget *parent = nullptr);

    // The same size on all four sides.
    static FixedPadding *all(QWidget *child, FixedPaddingSize size, QWidget *parent = nullptr);

    static QMargins marginsFor(const Params &params);

    QWidget *child() const { return m_child; }

private:
    QWidget *m_child;
};

} // namespace kestrio
