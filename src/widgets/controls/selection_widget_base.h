#pragma once

#include "widgets/controls/tap_button.h"
#include <QColor>
#include <QFont>

#include <functional>

class QPainter;

namespace kestrio {

// The common part of the multi-select form's check-box cells: the selected flag, the text
// font and colour, the hover wash in the text colour, and a tap (a left click released
// inside, or Space, Return or Enter) that reports the opposite of the selected flag. A
// screen reader meets a check box named by its text, checked while selected.
class SelectionWidgetBase : public TapButton {
    Q_OBJECT
    // What a screen reader reads as the check box's checked state.
    Q_PROPERTY(bool selected READ isSelected)

public:
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

protected:
    static constexpr int kPaddingX = 8;
    static constexpr int kPaddingY = 4;

    // Hover, pointing-hand cursor and strong focus; fixed in height, `horizontal` in width.
    SelectionWidgetBase(const QString &text, bool selected, std::function<void(bool)> onChanged,
                        const QFont &textFont, const QColor &textColor, QSizePolicy::Policy horizontal,
                        QWidget *parent);

    const QFont &textFont() const { return m_font; }
    const QColor &textColor() const { return m_color; }

    // Washes the widget while the pointer is over it; answers the area inside the padding.
    QRectF paintHoverAndInner(QPainter &painter) const;

private:
    void requestOpposite();

    bool m_selected;
    std::function<void(bool)> m_onChanged;
    QFont m_font;
    QColor m_color;
};

} // namespace kestrio
