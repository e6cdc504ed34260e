#pragma once

#include "links/repository/link_data_source.h"

#include <QString>

namespace kestrio {

// The cache of the last fetched configuration: "link_collection.json" in the
// application-support folder. Reads and writes are blocking; the file is small.
class FileLinkDataSource : public LinkDataSource {
public:
    static constexpr QLatin1StringView kFileName{"link_collection.json"};
    // The writer escapes U+2028 and U+2029 (three bytes each) as six and writes no
    // other character longer than an answer can hold it, so the cache of an
    // accepted answer is at most twice its size. Nothing larger is read or written.
    static constexpr qsizetype kMaxFileBytes = 2 * kMaxDocumentBytes;

    // An empty folder means the application-support folder, looked up at each access.
    explicit FileLinkDataSource(QString folder = QString());

    QCoro::Task<LinkCollectionResponse> getLinks() override;
    // Replaces the file whole; a failed write leaves the old file and is only logged.
    QCoro::Task<> saveLinks(LinkCollection collection);

    // Blocking forms of the two.
    [[nodiscard]] std::optional<LinkCollection> readLinks() const;
    bool writeLinks(const LinkCollection &collection) const;

    // Empty when the application-support folder cannot be found.
    [[nodiscard]] QString filePath() const;

private:
    QString m_folder;
};

} // namespace kestrio
