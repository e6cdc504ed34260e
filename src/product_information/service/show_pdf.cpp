#include "product_information/service/show_pdf.h"

#include "api/strategies/live/document_file.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "platform/files/url_opener.h"
#include "product_information/service/pdf_download_service.h"

#include <QDebug>

#include <exception>

namespace kestrio {

std::optional<QString> pdfFilePathFor(const QString &reference)
{
    return DocumentFile::localPathFor(reference);
}

QCoro::Task<> showPdf(QPointer<QObject> context, ShowPdfServices services,
                      std::function<void(bool)> setDownloading, std::optional<QString> reference)
{
    if (!reference || reference->isEmpty())
        co_return;
    const auto mounted = [&context] { return !context.isNull(); };
    const auto setFlag = [&](bool on) {
        if (mounted() && setDownloading)
            setDownloading(on);
    };
    const auto report = [&](const QString &message) {
        if (mounted() && services.notifications)
            services.notifications->addErrorMessage(message);
    };
    setFlag(true);
    try {
        // No file can be made for this reference (or no folder can hold it):
        // nothing was downloaded, so this is the open step failing, not the download.
        const std::optional<QString> target = pdfFilePathFor(*reference);
        if (!target) {
            setFlag(false);
            report(S::product_pdf_open_error());
            co_return;
        }
        const QString path = *target;
        const PdfDownloadResult result = co_await services.downloads->downloadPdf(*reference, path);
        if (!result.success) {
            setFlag(false);
            // A document that came but could not be written cannot be opened;
            // only one that did not come is a failed download.
            report(result.notWritten ? S::product_pdf_open_error() : S::couldNotDownloadPdf());
            co_return;
        }
        setFlag(false);
        const bool opened = services.opener && services.opener->openFile(path);
        if (!opened)
            report(S::product_pdf_open_error());
    } catch (const std::exception &e) {
        qWarning() << "Document could not be shown:" << e.what();
        setFlag(false);
        report(S::product_pdf_open_error());
    } catch (...) {
        setFlag(false);
        report(S::product_pdf_open_error());
    }
}

} // namespace kestrio
