#pragma once

#include <QObject>

class QWidget;

namespace kestrio {

// Registers the bundled fonts right after the window's first paint: the loading page
// draws no text, so their registration does not delay what the user sees first. A page
// with text registers them itself if it comes earlier.
class FontsAfterFirstPaint : public QObject {
    Q_OBJECT

public:
    explicit FontsAfterFirstPaint(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool m_scheduled = false;
};

} // namespace kestrio
