#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kestrio::test {

// Switches QStandardPaths to test mode and gives the test an empty
// application-data folder, emptied again when the fixture goes. The folder is
// under a home folder of the fixture's own: test mode puts it under the home
// folder, which other runs of the same program at the same time share.
class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder &) = delete;
    TempAppFolder &operator=(const TempAppFolder &) = delete;

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString filePath(const QString &name) const;
    // Writes a file into the folder (for prepared content).
    bool write(const QString &name, const QByteArray &content) const;
    [[nodiscard]] QByteArray read(const QString &name) const;

private:
    void empty() const;
    QTemporaryDir m_home;
    QByteArray m_earlierHome = qgetenv("HOME");
    QString m_path;
};

} // namespace kestrio::test
