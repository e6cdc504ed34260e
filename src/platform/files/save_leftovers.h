#pragma once

#include <QString>
#include <QStringList>

namespace kestrio {

// A save cut short (the program killed mid-write) leaves QSaveFile's temporary
// beside its file: the file's name, a dot and six random letters.
class SaveLeftovers {
public:
    // Removes such temporaries of the named files (plain names inside folder),
    // never any other file. Gives the names removed; a missing folder has none.
    static QStringList remove(const QString &folder, const QStringList &fileNames);
    // The same for every file whose name ends in ending (".pdf"), for a folder of
    // files named from outside input; a file whose own name ends so is never one.
    static QStringList removeEndingIn(const QString &folder, const QString &ending);
};

} // namespace kestrio
