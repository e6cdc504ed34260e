#pragma once

#include <QComboBox>

namespace kestrio {

// The base of every drop-down of the app. Closed, it ignores the mouse wheel, so a page
// scrolled under the pointer scrolls on and no value changes unseen; a wheel passing
// over it does not take the focus either. The opened list scrolls as usual. A value that
// changes while it has the keys is told to a screen reader.
class DropDown : public QComboBox {
    Q_OBJECT

public:
    explicit DropDown(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
    // Opened, the list draws each item's text as its alignment asks (the style's own
    // menu-like list puts every text at the left).
    void drawListedTextsAligned();
};

} // namespace kestrio
