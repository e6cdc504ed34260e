#include "api/strategies/live/document_file.h"

#include "platform/files/writeback_pace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace kestrio {

namespace {

// Leaves room below the usual 255-byte limit of a file name.
constexpr qsizetype kMaxNameLength = 200;

constexpr QByteArrayView kPdfStart("%PDF-");
constexpr QByteArrayView kPdfEnd("%%EOF");
// PDF readers look for the end mark within the file's last 1024 bytes.
constexpr qsizetype kEndWithin = 1024;

// The start and the end of a document that passes a piece at a time, to tell
// whether it is a whole PDF.
class PdfEnds {
public:
    void add(QByteArrayView piece)
    {
        if (m_head.size() < kPdfStart.size())
            m_head += piece.first(std::min(kPdfStart.size() - m_head.size(), piece.size()));
        if (piece.size() >= kEndWithin) {
            m_tail = piece.last(kEndWithin).toByteArray();
        } else {
            m_tail += piece;
            m_tail.remove(0, std::max<qsizetype>(0, m_tail.size() - kEndWithin));
        }
    }
    // Whether what came so far may still begin a PDF: a page of the server's
    // is refused at its first piece.
    [[nodiscard]] bool mayBeAPdf() const { return kPdfStart.startsWith(m_head); }
    [[nodiscard]] bool isWholePdf() const { return m_head == kPdfStart && m_tail.contains(kPdfEnd); }

private:
    QByteArray m_head;
    QByteArray m_tail;
};

} // namespace

std::optional<QString> DocumentFile::folder()
{
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty() || QDir::isRelativePath(temporary))
        return std::nullopt;
    return QDir(temporary).filePath(QStringLiteral("kestrio-documents"));
}

std::optional<QString> DocumentFile::fileNameFor(const QString &reference)
{
    // A regular expression does not work on broken UTF-16 and would let separators through.
    if (!reference.isValidUtf16())
        return std::nullopt;
    // Read leniently: the name only has to be found, the fetch checks the address.
    const QUrl url(reference, QUrl::TolerantMode);
    const QString path = url.isValid() ? url.path() : QString();
    const QString raw = path.isEmpty() ? reference : path.section(u'/', -1);
    if (!raw.isValidUtf16())
        return std::nullopt;

    QString name;
    name.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t unit = raw.at(i).unicode();
        const bool safe = (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z')
                          || (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'_' || unit == u'-';
        if (QChar::isHighSurrogate(unit))
            ++i; // the pair is one character
        // A run of dots becomes one "_", so neither "." nor ".." can remain.
        if (unit == u'.' && i + 1 < raw.size() && raw.at(i + 1) == u'.') {
            while (i + 1 < raw.size() && raw.at(i + 1) == u'.')
                ++i;
            name += u'_';
            continue;
        }
        name += safe ? QChar(unit) : QChar(u'_');
    }
    // Windows opens a device, not a file, for these names whatever follows the dot.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\.|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        name.prepend(u'_');
    if (!name.endsWith(kEnding))
        name += kEnding;
    if (name.size() > kMaxNameLength)
        name = name.left(kMaxNameLength - kEnding.size()) + kEnding;
    return name;
}

std::optional<QString> DocumentFile::localPathFor(const QString &reference)
{
    const std::optional<QString> name = fileNameFor(reference);
    if (!name)
        return std::nullopt;
    const std::optional<QString> dir = folder();
    if (!dir)
        return std::nullopt;
    if (QDir().mkpath(*dir))
        QFile::setPermissions(*dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = QDir(*dir).filePath(*name);
    if (!isInFolder(path))
        return std::nullopt;
    return path;
}

bool DocumentFile::isInFolder(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    const std::optional<QString> dir = folder();
    if (!dir)
        return false;
    const QString parent = QDir(info.absolutePath()).canonicalPath();
    const QString documents = QDir(*dir).canonicalPath();
    return !documents.isEmpty() && parent == documents;
}

std::optional<DocumentSaveFailure> DocumentFile::write(const QString &path, const Pieces &pieces,
                                                       const std::function<bool()> &carryOn)
{
    using FailureKind = DocumentSaveFailure::Kind;
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return DocumentSaveFailure{FailureKind::notWritten,
                                   QStringLiteral("cannot create the folder of the document")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return DocumentSaveFailure{FailureKind::notWritten, file.errorString()};
    // Unless committed, the temporary goes with the QSaveFile.
    const auto failed = [&file](FailureKind kind, QString text) {
        file.cancelWriting();
        return DocumentSaveFailure{kind, std::move(text)};
    };
    const auto abandoned = [&] { return carryOn && !carryOn(); };
    WritebackPace pace(file.handle(), kPieceBytes, kFlushBytes);
    PdfEnds ends;
    qint64 written = 0;
    for (;;) {
        const std::optional<QByteArrayView> piece = pieces();
        if (!piece)
            return failed(FailureKind::noDocument, QStringLiteral("the answer holds no document"));
        if (piece->isEmpty())
            break;
        ends.add(*piece);
        if (!ends.mayBeAPdf())
            return failed(FailureKind::noDocument, QStringLiteral("the document is not a PDF file"));
        for (qsizetype at = 0; at < piece->size(); at += kPieceBytes) {
            if (abandoned())
                return failed(FailureKind::abandoned, QStringLiteral("the write was abandoned"));
            const qsizetype length = std::min(kPieceBytes, piece->size() - at);
            if (file.write(piece->data() + at, length) != length || !file.flush())
                return failed(FailureKind::notWritten, file.errorString());
            written += length;
            pace.written(written);
        }
    }
    if (!ends.isWholePdf())
        return failed(FailureKind::noDocument, QStringLiteral("the document is not a whole PDF file"));
    if (abandoned())
        return failed(FailureKind::abandoned, QStringLiteral("the write was abandoned"));
    if (!file.commit())
        return DocumentSaveFailure{FailureKind::notWritten, file.errorString()};
    return std::nullopt;
}

std::optional<DocumentSaveFailure> DocumentFile::write(const QString &path, const QByteArray &bytes,
                                                       const std::function<bool()> &carryOn)
{
    bool handedOut = false;
    return write(
        path,
        [&]() -> std::optional<QByteArrayView> {
            return std::exchange(handedOut, true) ? QByteArrayView() : QByteArrayView(bytes);
        },
        carryOn);
}

} // namespace kestrio
