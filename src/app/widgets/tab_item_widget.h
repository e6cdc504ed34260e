#pragma once

#include "widgets/controls/tap_button.h"
#include "widgets/foundation/layout_state_watch.h"

class QBoxLayout;
class QLabel;

namespace kestrio {

class ElidedLabel;

// One entry of the bottom bar: the tab's icon and title side by side in the wide layout,
// the title under the icon in the narrow one; in the primary colour when selected.
// A press anywhere on it taps the tab; so do Enter and Space when it has the focus. Only
// the selected entry is in the tab chain: the arrow keys move along the bar.
class TabItemWidget : public TapButton {
    Q_OBJECT
    // What a screen reader reads as the tab's selected state.
    Q_PROPERTY(bool selected READ isSelected)

public:
    static constexpr int kIconSize = 24;
    static constexpr int kWideTitleSize = 14;
    static constexpr int kSmallTitleSize = 11;

    TabItemWidget(bool selected, char32_t icon, const QString &title, QWidget *parent = nullptr);

    // The title with every blank made a no-break space, so that it never wraps between words.
    static TabItemWidget *ellipsized(bool selected, const QString &title, char32_t icon,
                                     QWidget *parent = nullptr);
    static QString withNoBreakSpaces(QString title);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    char32_t icon() const { return m_icon; }
    QString title() const { return m_title; }
    LayoutVariant variant() const { return m_variant; }

    QColor iconColor() const;
    QColor titleColor() const;
    QLabel *iconLabel() const { return m_iconLabel; }
    ElidedLabel *titleLabel() const { return m_titleLabel; }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void applyVariant(LayoutVariant variant);
    void applyColors();

    // First, so that it is there for the events the layout's construction sends.
    LayoutStateWatch m_layoutWatch{this, [this](LayoutVariant variant) { applyVariant(variant); }};
    bool m_selected;
    char32_t m_icon;
    QString m_title;
    LayoutVariant m_variant = LayoutVariant::small;
    QBoxLayout *m_layout;
    QLabel *m_iconLabel;
    ElidedLabel *m_titleLabel;
};

} // namespace kestrio
