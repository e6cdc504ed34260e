#pragma once

#include "widgets/controls/fixed_space_size.h"

#include <QWidget>
#include <optional>

namespace kestrio {

struct FixedSpaceParams {
    std::optional<double> height{};
    std::optional<double> width{};
    std::optional<FixedSpaceSize> heightSize{};
    std::optional<FixedSpaceSize> widthSize{};
};

// An empty box of a fixed size. A size wins over a number; an unset side is 16.
class FixedSpace : public QWidget {
    Q_OBJECT

public:
    using Params = FixedSpaceParams;

    explicit FixedSpace(const Params &params = {}, QWidget *parent = nullptr);

    // Height of that size, width 0.
    static FixedSpace *vertical(FixedSpaceSize size = FixedSpaceSize::normal, QWidget *parent = nullptr);
    // Width of that size, height 0.
    static FixedSpace *horizontal(FixedSpaceSize size, QWidget *parent = nullptr);

    // The box's size under the current theme.
    static QSize sizeFor(const Params &params);
};

} // namespace kestrio
