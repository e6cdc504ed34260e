#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

class PdfDownloadService;
class UrlOpener;
class UserNotificationsHandler;

struct ShowPdfServices {
    std::shared_ptr<PdfDownloadService> downloads;
    std::shared_ptr<UrlOpener> opener;
    std::shared_ptr<UserNotificationsHandler> notifications;
};

// Where the document behind a reference is saved: one safe name (the
// reference's last path segment, ".pdf" added unless it ends so) inside the
// program's private documents folder; none when the reference cannot be
// reduced to such a name or there is no absolute temporary folder to hold it.
[[nodiscard]] std::optional<QString> pdfFilePathFor(const QString &reference);

// Downloads the document and opens it with the default program. The view
// (context) shows its progress through setDownloading; once the view is
// gone, nothing is shown or reported. Failures become user notifications,
// never exceptions.
QCoro::Task<> showPdf(QPointer<QObject> context, ShowPdfServices services,
                      std::function<void(bool)> setDownloading, std::optional<QString> reference);

} // namespace kestrio
