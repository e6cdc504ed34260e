#pragma once

#include "widgets/foundation/async_result.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

class QPropertyAnimation;

namespace kestrio {

// A stack of pages; the top one is shown. A pushed page slides in from the right while
// fading in (linear, 200 ms), and slides out the same way when popped. Where the user is (the
// focus in this navigator or nowhere in the window), a pushed page gets the keyboard on its
// first control, and a page uncovered by a pop gets back the control that had the focus when
// it was covered, or its first control when that one is gone; a dialog or another tab keeps
// its focus.
class Navigator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double transitionProgress READ transitionProgress WRITE setTransitionProgress)

public:
    static constexpr int kTransitionMs = 200;

    // The initial page, if given, is the first page of the stack and is never popped.
    explicit Navigator(QWidget *initialPage = nullptr, QWidget *parent = nullptr);
    ~Navigator() override;

    // Takes ownership of the page. The task completes with the result the page is popped
    // with (an invalid QVariant when popped without one or when the navigator goes away).
    QCoro::Task<QVariant> push(QWidget *page);
    // Pops the top page unless it is the first; false when there was nothing to pop.
    bool pop(const QVariant &result = {});
    bool canPop() const;
    // Pops every page above the first one.
    void popUntilFirst();

    int depth() const { return static_cast<int>(m_routes.size()); }
    QWidget *currentPage() const;
    QWidget *pageAt(int index) const;
    // Gives the focus to the first control of the page on top (the first that Tab reaches);
    // false when it has none.
    bool focusCurrentPage();

    // The nearest navigator among `w` and its parents, or nullptr.
    static Navigator *of(const QWidget *w);
    // Gives a page made to be pushed its title for a screen reader, which tells it as the
    // keys enter the page (a named panel around them), before the control that has them.
    // Call it as the page is made, before it is first asked for its accessible.
    static void setPageTitle(QWidget *page, const QString &title);

    double transitionProgress() const { return m_progress; }
    void setTransitionProgress(double progress);

Q_SIGNALS:
    void pushed(QWidget *page);
    void popped(QWidget *page);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    struct Route {
        QPointer<QWidget> page;
        AsyncResult<QVariant> result;
        QPointer<QWidget> focus; // its control that had the focus when it was covered
    };

    AsyncResult<QVariant> pushRoute(QWidget *page);
    void popTop(const QVariant &result, bool focusBack);
    bool focusFreeAbove(int index) const;
    bool focusIsHere() const;
    void focusOpenedPage(QWidget *page);
    void giveFocusBack();
    void startTransition(QWidget *page, bool forward);
    void finishTransition();
    void onTransitionFinished();
    void removeDestroyedPage(QObject *page);
    void placePages();

    std::vector<Route> m_routes;
    QPropertyAnimation *m_animation;
    QPointer<QWidget> m_moving;    // the page that slides
    QPointer<QWidget> m_uncovered; // the page below it
    bool m_forward = true;
    double m_progress = 1;
};

} // namespace kestrio
