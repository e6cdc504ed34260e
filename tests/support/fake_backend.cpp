/*
 * Fills a FakeBackend with fixed JSON answers, one per operation path, so that after
 * useDefaultAnswers every operation succeeds and a test can then replace single paths with
 * setAnswer. Each body is a raw string literal passed to Answer::json, so it goes out with status
 * 200 and an application/json content type. The ship-to "000010001" in the login answer is the
 * SHIPTO of the barcode answer, and material "102532101" appears in both the barcode and the batch
 * document answers, so calls chained in a test see matching data.
 */
#include "support/fake_backend.h"

namespace {

// One organisation with one ship-to party and a single role.
const char kLoginAnswer[] =
    R"({"customernumber":"4711","organisations":[{"organisation":"0001","shipToParties":[)"
    R"({"city":"Town","street":"Main street","postcode":"1234","name2":"","name1":"Plant 1",)"
    R"("housenum":"7","shipTo":"000010001"}]}],"roles":["EOrderCustomer"],)"
    R"("customername":"Test customer","DID":"did-1"})";
const char kBarcodesAnswer[] =
    R"({"container":[{"SHIPTO":"000010001","MAT":"102532101","MATNAME":"Helium","BARCODE":"111",)"
    R"("DELDATE":"20230101","DELNUMBER":"8001","ORDERNUMBER":"9001","DIRECTION":true,)"
    R"("CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"D1","CUST_ORDER":"C1"}]})";
const char kChangeBarcodeAnswer[] =
    R"({"currentStatus":"1","previousStatus":"1","currentInUseStatus":"1","previousInUseStatus":"0"})";
const char kCreateAnswer[] = R"({"message":"Order received"})";
// SDS is empty and ISO holds a URL, while COA and TDS hold plain file ids.
const char kQelvodocsAnswer[] =
    R"({"COA_NAME":"Certificate","COA":"coa-file","SDS_NAME":"Safety","SDS":"",)"
    R"("ISO_NAME":"ISO","ISO":"https://documents.example/iso.pdf","TDS_NAME":"Data","TDS":"tds-file"})";
const char kQelvodocsBatchAnswer[] =
    R"({"documents":[{"MATNUM":"102532101","SG_UNIQUE":"0","COA_NAME":"Certificate","COA":"coa-file",)"
    R"("SDS_NAME":"Safety","SDS":"sds-file"}]})";
// "%PDF-1.4 test\n%%EOF\n" in base64.
const char kDocumentAnswer[] = R"({"material":[{"data":"JVBERi0xLjQgdGVzdAolJUVPRgo="}]})";

} // namespace

// setAnswer replaces any earlier answer for the same path, so calling this after custom answers
// restores these defaults. The paths become QString keys because requests are looked up by their
// QString path.
void FakeBackend::useDefaultAnswers()
{
    setAnswer(QString::fromLatin1(loginPath), Answer::json(kLoginAnswer));
    setAnswer(QString::fromLatin1(barcodesPath), Answer::json(kBarcodesAnswer));
    setAnswer(QString::fromLatin1(changeBarcodePath), Answer::json(kChangeBarcodeAnswer));
    setAnswer(QString::fromLatin1(createPath), Answer::json(kCreateAnswer));
    setAnswer(QString::fromLatin1(qelvodocsPath), Answer::json(kQelvodocsAnswer));
    setAnswer(QString::fromLatin1(qelvodocsBatchPath), Answer::json(kQelvodocsBatchAnswer));
    setAnswer(QString::fromLatin1(documentPath), Answer::json(kDocumentAnswer));
}
