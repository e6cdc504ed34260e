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
};

} // namespace kestrio
