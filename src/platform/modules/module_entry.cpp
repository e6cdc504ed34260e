/*
 * Looks for the module first beside the executable, then at the build path, and returns the first
 * resolved symbol. An existing file that fails to load or lacks the symbol is warned about, and
 * the next path is tried.
 */
#include "platform/modules/module_entry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

namespace kestrio {

QFunctionPointer moduleEntry(const QString &fileName, const QString &buildPath, const char *symbol,
                             QStringView what)
{
    const QStringList paths{QCoreApplication::applicationDirPath() + u'/' + fileName, buildPath};
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (const QFunctionPointer entry = module.resolve(symbol))
            return entry;
        qWarning().noquote() << "The" << what << "module cannot be loaded:" << module.errorString();
    }
    qWarning().noquote() << "No" << what << "module beside the program nor at" << buildPath;
    return nullptr;
}

} // namespace kestrio
