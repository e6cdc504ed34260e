#pragma once

#include <QString>

namespace kestrio {

// Qt's own translations of its standard texts (the catalogue "qtbase" of the system's Qt),
// installed on the application for the locale the program loads: the texts the program
// takes from Qt where its own catalogue has none ("Close", "Back"), and those Qt's widgets
// show or tell a screen reader themselves, are then in the user's language too. English, and
// a language Qt has no catalogue for, keep Qt's own English texts with no catalogue.
class QtCatalogue {
public:
    // Installs the catalogue for the locale name ("de_AT", "sr_Cyrl") in place of the one
    // installed before; false when none is installed: for English, for a language Qt has
    // no catalogue for, or with no application yet.
    static bool load(const QString &localeName);

private:
    QtCatalogue() = delete;
};

} // namespace kestrio
