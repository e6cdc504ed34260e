#pragma once

#include "widgets/foundation/single_child_host.h"
#include "widgets/foundation/snack_bar.h"

#include <QPointer>

namespace kestrio {

class SnackBarView;

// Shows snack bars at the bottom of the content it surrounds. One at a time: a new bar
// replaces the one on screen.
class ScaffoldMessenger : public SingleChildHost {
    Q_OBJECT

public:
    explicit ScaffoldMessenger(QWidget *parent = nullptr);

    // The returned bar reports its closing through SnackBarView::closed.
    SnackBarView *showSnackBar(const SnackBar &snackBar);
    // Closes the bar on screen, if any.
    void hideCurrentSnackBar();
    SnackBarView *currentSnackBar() const;

    // The nearest messenger among `w` and its parents, or nullptr.
    static ScaffoldMessenger *of(const QWidget *w);

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void place();

    QPointer<SnackBarView> m_current;
};

} // namespace kestrio
