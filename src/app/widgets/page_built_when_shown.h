#pragma once

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace kestrio {

// Holds a tab's first page and makes it when the tab is first shown. A page made at
// the log-in would only take memory (its widgets, its models and the state it
// watches) until the user opens its tab, if ever.
class PageBuiltWhenShown : public QWidget {
public:
    explicit PageBuiltWhenShown(std::function<QWidget *()> make, QWidget *parent = nullptr);

    // None until the holder is first shown.
    [[nodiscard]] QWidget *page() const { return m_page; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<QWidget *()> m_make;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_page = nullptr;
};

} // namespace kestrio
