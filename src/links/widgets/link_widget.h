#pragma once

#include "links/model/linked_action.h"
#include "widgets/controls/wrapped_label.h"

namespace kestrio {

class ProviderContainer;

// An underlined text in the primary colour that opens the action's configured page. A text
// longer than the room it is given wraps onto further lines, between its words.
class LinkWidget : public WrappedLabel {
    Q_OBJECT

public:
    static constexpr int kFontSize = 16;

    LinkWidget(ProviderContainer &container, const QString &text, LinkedAction action,
               QWidget *parent = nullptr);

    LinkedAction action() const { return m_action; }

    // What a tap does: opens the link without waiting for it.
    void activate();

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void activated(kestrio::LinkedAction action);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    ProviderContainer &m_container;
    LinkedAction m_action;
    bool m_pressed = false;
    bool m_hovered = false;
};

} // namespace kestrio
