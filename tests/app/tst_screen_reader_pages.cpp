#include "app/app_window_fixture.h"
#include "app/screen_reader_rows.h"
#include "app/stop_walk.h"

#include "support/registered_test.h"
#include "support/run_queued.h"
#include "support/screen_reader.h"
#include "widgets/foundation/navigator.h"

#include <QComboBox>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>

using namespace kestrio;
using namespace Qt::StringLiterals;

// The pages pushed inside a tab (a product's card, the order's confirmation) and the opened
// list of each drop-down (on the cart's page and on the card), as a screen reader's user
// meets them: what takes the keys is told with a role and a name, the reader finds it in its
// place (an opened list in its drop-down), and nothing else reports the keys.
class TestScreenReaderPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void everyStopIsTold_data() { test::addLanguageAndWidthRows(); }

    void everyStopIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        S::load(locale);
        const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
        test::AppWindowFixture app;
        QVERIFY(app.show({width, 800}));
        QStringList faults;
        QWidget *card = app.pushProductCard();
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        faults += m_walk.through(card, u"product card"_s);
        QWidget *confirmation = app.pushConfirmation();
        QTRY_VERIFY(confirmation->isVisible());
        faults += m_walk.through(confirmation, u"confirmation"_s);
        test::verifyToldAll(faults);
    }

    void everyListIsTold_data() { test::addLanguageAndWidthRows(); }

    void everyListIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        S::load(locale);
        const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
        test::AppWindowFixture app;
        QVERIFY(app.show({width, 800}));
        QStringList faults;
        app.tabs->tapTab(3);
        openEachList(app.tabs->currentNavigator(), u"cart"_s, faults);
        QWidget *card = app.pushProductCard();
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        openEachList(card, u"product card"_s, faults);
        test::verifyToldAll(faults);
    }

private:
    // Opens the list of each drop-down shown in `page` in turn, as a user does, and records
    // what the reader is not told of it.
    void openEachList(QWidget *page, const QString &what, QStringList &faults)
    {
        // The page builds its parts anew as it likes: each is looked up again by its name.
        const auto shownDropDowns = [page] {
            QList<QComboBox *> shown;
            for (QComboBox *dropDown : page->findChildren<QComboBox *>()) {
                // One with nothing to choose opens no list.
                if (dropDown->isVisible() && dropDown->count() > 0)
                    shown.append(dropDown);
            }
            return shown;
        };
        QTRY_VERIFY(!shownDropDowns().isEmpty());
        // The page shown builds its parts again once: the lists are opened on the new ones.
        test::runQueued();
        QStringList names;
        for (QComboBox *dropDown : shownDropDowns())
            names.append(dropDown->accessibleName());
        for (const QString &name : std::as_const(names)) {
            const auto named = [&] {
                const QList<QComboBox *> shown = shownDropDowns();
                const auto found = std::find_if(shown.cbegin(), shown.cend(), [&name](QComboBox *d) {
                    return d->accessibleName() == name;
                });
                return QPointer<QComboBox>(found == shown.cend() ? nullptr : *found);
            };
            QTRY_VERIFY(named());
            const QString where = what + u", list of "_s + name;
            const qsizetype seen = m_reader.focusEvents().size();
            named()->setFocus();
            named()->showPopup();
            QTRY_VERIFY(QApplication::activePopupWidget());
            // The drop-down takes the keys, then its opened list: the reader is told last of
            // the list's current entry, or of the list where none is current.
            const auto toldOfEntry = [this] {
                const QList<QJsonObject> events = m_reader.focusEvents();
                const QString role = events.isEmpty() ? QString() : events.last().value(u"role"_s).toString();
                return role == u"list item"_s || role == u"list"_s;
            };
            for (qsizetype count = seen + 1; !toldOfEntry() && m_reader.waitForFocusEvents(count); ++count) {
            }
            if (!toldOfEntry()) {
                QStringList told;
                for (const QJsonObject &event : m_reader.focusEvents().mid(seen))
                    told.append(test::ScreenReader::describe(event));
                faults.append(where + u": no focus event of its list, only of: "_s + told.join(u", "_s));
            } else if (const QString fault = test::ScreenReader::faultOf(m_reader.focusEvents().last());
                       !fault.isEmpty()) {
                faults.append(where + u": "_s + fault);
            }
            for (const QString &fault : test::ScreenReader::faultsOf(m_reader.objectsOnScreen()))
                faults.append(where + u": "_s + fault);
            if (QPointer<QComboBox> dropDown = named())
                dropDown->hidePopup();
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
    }

    test::ScreenReader m_reader;
    test::StopWalk m_walk{m_reader};
};

KESTRIO_TEST_MAIN(TestScreenReaderPages)
#include "tst_screen_reader_pages.moc"
