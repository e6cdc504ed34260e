/*
 * Gives a test an empty application-data folder under a home folder of its own. The constructor
 * points HOME at a temporary folder, switches QStandardPaths to test mode, and empties and then
 * creates the folder. The destructor empties it again and restores HOME.
 */
#include "support/temp_app_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace kestrio::test {

TempAppFolder::TempAppFolder()
{
    Q_ASSERT(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    m_path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Test mode points into ~/.qttest; never empty anything else.
    Q_ASSERT(m_path.contains(QStringLiteral("/.qttest/")));
    empty();
    QDir().mkpath(m_path);
}

TempAppFolder::~TempAppFolder()
{
    empty();
    // m_earlierHome was read before the constructor changed HOME. A null value means HOME was
    // unset, so it is unset again.
    if (m_earlierHome.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", m_earlierHome);
}

QString TempAppFolder::filePath(const QString &name) const
{
    return m_path + u'/' + name;
}

bool TempAppFolder::write(const QString &name, const QByteArray &content) const
{
    QDir().mkpath(m_path);
    QFile file(filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray TempAppFolder::read(const QString &name) const
{
    QFile file(filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempAppFolder::empty() const
{
    if (m_path.contains(QStringLiteral("/.qttest/")))
        QDir(m_path).removeRecursively();
}

} // namespace kestrio::test
