#pragma once

#include "widgets/foundation/snack_bar.h"

#include <QTimer>
#include <QWidget>

namespace kestrio {

// The bar a ScaffoldMessenger shows; it closes itself when its time is up.
class SnackBarView : public QWidget {
    Q_OBJECT

public:
    explicit SnackBarView(const SnackBar &snackBar, QWidget *parent = nullptr);

    const SnackBar &snackBar() const { return m_snackBar; }
    QWidget *content() const { return m_content; }
    bool isClosed() const { return m_closed; }

    // Emits closed once, hides and deletes the bar later.
    void dismiss(SnackBarClosedReason reason = SnackBarClosedReason::hide);

    // Where the bar goes at the bottom of a host of that size.
    QRect placement(const QSize &hostSize) const;

Q_SIGNALS:
    void closed(kestrio::SnackBarClosedReason reason);

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QMargins margin() const;
    double radius() const;

    SnackBar m_snackBar;
    QWidget *m_content = nullptr;
    QTimer m_timer;
    bool m_closed = false;
};

} // namespace kestrio
