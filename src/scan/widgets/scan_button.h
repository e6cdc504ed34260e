#pragma once

#include "widgets/controls/painted_button.h"

#include <functional>

namespace kestrio {

// The button that opens the camera scanner: the wide barcode picture and the
// fixed text "SCAN" on the primary colour.
class ScanButton : public PaintedButton {
    Q_OBJECT
public:
    static constexpr double kRadius = 8;
    static constexpr int kPictureHeight = 24;

    explicit ScanButton(std::function<void()> onPressed, QWidget *parent = nullptr);

    [[nodiscard]] static QString label() { return QStringLiteral("SCAN"); }
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QSize pictureSize() const;
};

} // namespace kestrio
