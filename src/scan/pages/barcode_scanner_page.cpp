#include "scan/pages/barcode_scanner_page.h"

#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "scan/service/barcode_frame_scanner.h"
#include "scan/service/barcode_module.h"
#include "scan/service/frame_source.h"
#include "scan/widgets/camera_frame_source.h"
#include "scan/widgets/focus_ring.h"
#include "scan/widgets/scanner_preview.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/standard_texts.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

BarcodeScannerPage::BarcodeScannerPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
{
    // It shows no title; the scan page's header says what it is for.
    Navigator::setPageTitle(this, S::scan_page_header());
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    setPalette(dark);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);

    m_preview = new ScannerPreview(QColor::fromRgba(kScanLineColor), this);
    m_preview->setAccessibleName(StandardTexts::preview());
    layout->addWidget(m_preview, 1);

    m_message = new WrappedLabel({}, this);
    m_message->setAlignment(Qt::AlignCenter);
    QFont messageFont = m_message->font();
    messageFont.setPixelSize(18);
    m_message->setFont(messageFont);
    // The application's style sheet colours labels; this one stands on the dark camera area.
    m_message->setStyleSheet(QStringLiteral("color: white;"));
    m_message->hide();
    layout->addWidget(m_message, 1);

    DefaultButtonParams params;
    params.label = S::product_amount_dialog_cancel_btn();
    params.shrink = true;
    params.fontSize = 18;
    params.onPressed = [this] { cancel(); };
    m_cancel = new DefaultButton(params, this);
    m_cancel->setAccessibleName(S::product_amount_dialog_cancel_btn());
    new FocusRing(m_cancel, 16);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);

    m_scanner = new BarcodeFrameScanner(container.read(barcodeDecoderProvider), this);
    connect(m_scanner, &BarcodeFrameScanner::codeFound, this, [this](const QString &code) { finish(code); });

    const FrameSourceFactory factory = container.read(frameSourceFactoryProvider);
    m_source = factory ? factory() : nullptr;
    if (m_source)
        m_source->setParent(this);
    if (!m_source || !m_source->isAvailable()) {
        showMessage(S::scan_page_no_camera_message());
        return;
    }
    m_cameraUsable = true;
    connect(m_source, &FrameSource::frameReady, this, [this](const SharedScanFrame &frame) {
        // A frame still on its way when the page went out of sight is not read.
        if (m_finished || !m_seen)
            return;
        m_preview->setFrame(frame);
        m_scanner->offerFrame(frame);
    });
    connect(m_source, &FrameSource::failed, this, [this](const QString &text) {
        qWarning() << "Camera failed:" << text;
        m_cameraUsable = false;
        showMessage(S::scan_page_no_camera_message());
    });
    // The camera starts when the page is first shown.
}

BarcodeScannerPage::~BarcodeScannerPage()
{
    if (m_source)
        m_source->stop();
}

QCoro::Task<std::optional<QString>> BarcodeScannerPage::scan(ProviderContainer &container, QWidget *context)
{
    Navigator *navigator = context ? Navigator::of(context) : nullptr;
    if (!navigator) {
        qWarning() << "Barcode scanner: no navigator to open it in";
        co_return std::nullopt;
    }
    // Over the tab's page, between the app bar and the bottom bar. Popped from outside (the
    // back button, a back request, a tap on the tab), it reads no more frames.
    auto *page = new BarcodeScannerPage(container);
    QObject::connect(navigator, &Navigator::popped, page, [page](QWidget *gone) {
        if (gone == page)
            page->cancel();
    });
    const QVariant answer = co_await navigator->push(page);
    if (answer.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return answer.toString();
}

void BarcodeScannerPage::showMessage(const QString &text)
{
    m_preview->hide();
    m_message->setText(text);
    m_message->setAccessibleName(text);
    m_message->show();
}

void BarcodeScannerPage::cancel()
{
    finish(std::nullopt);
}

void BarcodeScannerPage::finish(std::optional<QString> code)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_source)
        m_source->stop();
    Q_EMIT finished(code);
    if (Navigator *navigator = Navigator::of(this); navigator && navigator->currentPage() == this)
        navigator->pop(code ? QVariant(*code) : QVariant());
}

void BarcodeScannerPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The camera runs only while the page is seen: not on another tab, nor in a minimised
// window (whose pages get spontaneous hide and show events, staying "visible" to Qt).
// The focus is the navigator's to give when the page opens: coming back to the tab from
// the tab bar leaves the keyboard there.
void BarcodeScannerPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_seen = true;
    if (m_cameraUsable && !m_finished)
        m_source->start();
}

void BarcodeScannerPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_seen = false;
    if (m_source)
        m_source->stop();
    // A frame taken while the page was seen may still be decoding: what it finds would act
    // on a tab nobody sees. It is dropped; back in sight, the camera reads the code again.
    m_scanner->discardDecoding();
}

} // namespace kestrio
