#pragma once

#include <QUrl>

namespace kestrio {

// Where the demonstration fetches its four example documents from, one of each kind.
struct DemoDocuments {
    QUrl certificateOfAnalysis;
    QUrl safetyDataSheet;
    QUrl isoCertificate;
    QUrl technicalDataSheet;

    friend bool operator==(const DemoDocuments &, const DemoDocuments &) = default;
};

} // namespace kestrio
