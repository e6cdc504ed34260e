#pragma once

#include <QString>

namespace kestrio::test {

// Switches QStandardPaths to test mode and gives the test an empty
// application-data folder, emptied again when the fixture goes.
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
    QString m_path;
};

} // namespace kestrio::test
