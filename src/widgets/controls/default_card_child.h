#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kestrio {

class DefaultCard;

// A child of a card, padded left and right as the nearest card says (16 outside a card);
// the flag removes the left padding.
class DefaultCardChild : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the child.
    explicit DefaultCardChild(QWidget *child, bool noLeftPadding = false, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }

protected:
    bool event(QEvent *e) override;

private:
    void attach();
    void applyPadding();

    QWidget *m_child;
    bool m_noLeftPadding;
    QVBoxLayout *m_layout;
    QPointer<DefaultCard> m_card;
};

} // namespace kestrio
