#include "app/screen_reader_rows.h"
#include "app/stop_walk.h"
#include "login/login_page_fixture.h"

#include "l10n/s.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"

#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// Every stop on the log-in page, filled in so that Sign In takes the keys too, as a screen
// reader's user meets it: what takes the keys is told with a role and a name, and nothing
// else reports the keys.
class TestScreenReaderLogin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void everyStopIsTold_data() { test::addLanguageAndWidthRows(); }

    void everyStopIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        test::verifyToldAll(m_walk.inLanguage(locale, [this, width](const QString &language) {
            S::load(language);
            const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
            test::LoginPageFixture f;
            f.window.resize(width, 800);
            f.window.activateWindow();
            if (!QTest::qWaitForWindowActive(&f.window))
                return QStringList{u"the log-in window did not come up"_s};
            f.type(u"anna@example.com"_s, u"4711"_s, u"secret"_s);
            if (!QTest::qWaitFor([&f] { return f.loginPage()->isValid(); }))
                return QStringList{u"the log-in page took the fields as invalid"_s};
            return m_walk.through(&f.window, u"log-in"_s);
        }));
    }

private:
    test::ScreenReader m_reader;
    test::StopWalk m_walk{m_reader};
};

KESTRIO_TEST_MAIN(TestScreenReaderLogin)
#include "tst_screen_reader_login.moc"
