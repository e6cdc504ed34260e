#pragma once

#include <QWidget>

namespace kestrio {

// What the window shows while the stored session is checked: logo and spinner on the
// page gradient; no texts, no controls.
class LoadingPage : public QWidget {
    Q_OBJECT
public:
    explicit LoadingPage(QWidget *parent = nullptr);
};

} // namespace kestrio
