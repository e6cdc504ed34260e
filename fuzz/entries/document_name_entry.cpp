#include "api/strategies/live/document_file.h"
#include "fuzz/entries/fuzz_check.h"
#include "fuzz/entries/fuzz_entries.h"

#include <QDir>

namespace kestrio::fuzz {

// A document reference, as UTF-16 so that broken surrogates reach the reduction too:
// its file name is one safe name that stays in the documents folder.
int documentName(QByteArrayView data)
{
    const QString reference(reinterpret_cast<const QChar *>(data.data()), data.size() / 2);
    const std::optional<QString> name = DocumentFile::fileNameFor(reference);
    if (!name)
        return 0;
    KESTRIO_FUZZ_CHECK(name->endsWith(QLatin1StringView(".pdf")));
    for (const QChar c : *name) {
        const char16_t u = c.unicode();
        KESTRIO_FUZZ_CHECK((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
                           || u == u'.' || u == u'_' || u == u'-');
    }
    const QString folder = QStringLiteral("/documents");
    KESTRIO_FUZZ_CHECK(QFileInfo(QDir(folder).filePath(*name)).absolutePath() == folder);
    return 0;
}

} // namespace kestrio::fuzz
