#pragma once

#include <QString>

namespace kestrio {

// Names of controls that show a picture and no text, where the program's catalogue has no
// text for them: Qt's own standard texts, which Qt's catalogue (QtCatalogue) gives in the
// user's language, each in the context Qt translates it in.
class StandardTexts {
public:
    // A title row's close button (Qt's sub-window "Close").
    [[nodiscard]] static QString close();
    // A button that goes back to where the user came from (Qt's file dialog "Back").
    [[nodiscard]] static QString back();
    // A picture of what a device sees before it is taken (Qt's "Preview").
    [[nodiscard]] static QString preview();

private:
    StandardTexts() = delete;
};

} // namespace kestrio
