#pragma once

#include <QMargins>
#include <QWidget>

namespace kestrio {

struct PagePaddingFlags {
    bool noLeft = false;
    bool noBottom = false;
    bool noTop = false;
    bool noRight = false;
};

// The page padding around a child (24 left and right, 8 top and bottom); each flag
// sets one side to 0.
class PagePadding : public QWidget {
    Q_OBJECT

public:
    using Flags = PagePaddingFlags;

    // Takes ownership of the child.
    explicit PagePadding(QWidget *child, const Flags &flags = {}, QWidget *parent = nullptr);

    static QMargins marginsFor(const Flags &flags);

    QWidget *child() const { return m_child; }

private:
    QWidget *m_child;
};

} // namespace kestrio
