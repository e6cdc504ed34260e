/*
 * Runs the shared read-and-write and read-failure rows from crm_model_round_trip against the
 * contacts package's serializer registry. It then checks one model that only this package
 * registers.
 */
#include "support/crm_model_round_trip.h"
#include "support/registered_test.h"

using namespace crm_model_round_trip;

// The models of the contacts package read, written back and read again.
class TestCrmContactsModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readAndWrite_data() { addReadAndWriteRows(); }
    void readAndWrite() { checkReadAndWrite(crm_contacts_api::standardSerializers()); }
    void readFailures_data() { addReadFailureRows(); }
    void readFailures() { checkReadFailure(crm_contacts_api::standardSerializers()); }
    void gdprDeleteInput();
};

void TestCrmContactsModels::gdprDeleteInput()
{
    // The unknown member x does not stop the read, and writing the value back keeps only objectId.
    const Outcome gdpr = roundTrip(crm_contacts_api::standardSerializers(), u"PublicGdprDeleteInput"_s,
                                   parse(R"({"objectId":"1","x":1})"));
    QCOMPARE(*gdpr.written, QByteArray(R"({"objectId":"1"})"));
}

KESTRIO_TEST_GUILESS_MAIN(TestCrmContactsModels)
#include "tst_crm_contacts_models.moc"
