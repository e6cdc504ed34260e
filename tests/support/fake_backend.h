#pragma once

#include "support/fake_service.h"

// A stand-in for the ordering backend on 127.0.0.1: records every request it
// receives and answers each path as configured (any status, any body, or
// nothing at all).
class FakeBackend : public kestrio::test::FakeService {
public:
    static constexpr char loginPath[] = "/o/EOrder-portlet/login.mob";
    static constexpr char barcodesPath[] = "/o/EOrder-portlet/barcodes.mob";
    static constexpr char changeBarcodePath[] = "/o/EOrder-portlet/change_barcode.mob";
    static constexpr char createPath[] = "/o/EOrder-portlet/create.mob";
    static constexpr char qelvodocsPath[] = "/o/EOrder-portlet/qelvodocs.mob";
    static constexpr char qelvodocsBatchPath[] = "/o/EOrder-portlet/qelvodocs_batch.mob";
    static constexpr char documentPath[] = "/o/EOrder-portlet/document.mob";

    using FakeService::FakeService;

    // A successful, well-formed answer for each of the seven operations.
    void useDefaultAnswers();
};
