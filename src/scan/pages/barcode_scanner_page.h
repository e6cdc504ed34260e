#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace kestrio {

class BarcodeFrameScanner;
class DefaultButton;
class FrameSource;
class ProviderContainer;
class ScannerPreview;

// The camera scanner, a page of the scan tab: the picture with a red scan line, and
// Cancel. The first code read closes it with that code; Cancel (or a back request)
// closes it with nothing. Without a camera it says so and offers Cancel.
class BarcodeScannerPage : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kScanLineColor = 0xFFFF6666;

    explicit BarcodeScannerPage(ProviderContainer &container, QWidget *parent = nullptr);
    ~BarcodeScannerPage() override;

    // Pushes the page onto the navigator of context and gives the code read, or none
    // (cancelled, no camera, no navigator to open it in).
    static QCoro::Task<std::optional<QString>> scan(ProviderContainer &container, QWidget *context);

    [[nodiscard]] QLabel *messageLabel() const { return m_message; }
    [[nodiscard]] DefaultButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] ScannerPreview *preview() const { return m_preview; }
    [[nodiscard]] BarcodeFrameScanner *frameScanner() const { return m_scanner; }

    void cancel();

Q_SIGNALS:
    // Once, when the page is closing: the code, or none.
    void finished(const std::optional<QString> &code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void finish(std::optional<QString> code);
    void showMessage(const QString &text);

    QPointer<FrameSource> m_source;
    BarcodeFrameScanner *m_scanner = nullptr;
    ScannerPreview *m_preview = nullptr;
    QLabel *m_message = nullptr;
    DefaultButton *m_cancel = nullptr;
    bool m_finished = false;
    bool m_cameraUsable = false; // a source that has not failed
    bool m_seen = false;
};

} // namespace kestrio
