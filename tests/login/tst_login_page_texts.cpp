/*
 * Checks the log-in page's texts and geometry. It covers field labels and echo modes, and a form
 * column that is limited and centred from 600 px wide. It also checks that the form fits a 1280 by
 * 800 window without scrolling. Finally, for each supported locale at three widths, every link
 * must show its whole text. Setup matches the page tests: theme, test-mode paths, no animations,
 * English strings and the application's fonts.
 */
#include "login_page_fixture.h"

#include "l10n/app_localization_delegate.h"
#include "l10n/s.h"
#include "links/widgets/link_widget.h"
#include "login/widgets/constrained_form.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/run_queued.h"
#include "theme/application_fonts.h"
#include "widgets/controls/elided_label.h"
#include "widgets/foundation/animation_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// The log-in page's texts: what the form says, and the room the form and its links take at
// each width and in each language.
class TestLoginPageTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        S::load(QStringLiteral("en"));
        // The application's fonts and theme: the room a text takes depends on them.
        registerApplicationFonts();
    }

    void showsTheFormTexts()
    {
        LoginPageFixture f;
        LoginPage *page = f.loginPage();
        QCOMPARE(page->emailField()->label()->text(), QStringLiteral("E-mail"));
        QCOMPARE(page->customerNumberField()->label()->text(), QStringLiteral("Customer Number"));
        QCOMPARE(page->passwordField()->label()->text(), QStringLiteral("Password"));
        // The password input hides its text, while the e-mail input shows it.
        QCOMPARE(page->passwordField()->input()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->emailField()->input()->echoMode(), QLineEdit::Normal);
        QCOMPARE(page->signInButton()->params().label, QStringLiteral("Sign In"));
        // No spinner exists before a log-in has started.
        QVERIFY(!page->progressIndicator());
    }

    void formWidthFollowsTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("limited");
        // 600 px is the edge: at 599 the column fills the form, while from 600 it is held to
        // ConstrainedForm::kLoginWidth.
        QTest::newRow("narrow") << 599 << false;
        QTest::newRow("wide") << 600 << true;
        QTest::newRow("wider") << 1000 << true;
    }

    void formWidthFollowsTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, limited);
        LoginPageFixture f;
        f.window.resize(windowWidth, 900);
        auto *form = f.loginPage()->findChild<ConstrainedForm *>();
        QVERIFY(form);
        QTRY_COMPARE(form->isConstrained(), limited);
        QWidget *column = form->child();
        if (limited) {
            QTRY_COMPARE(column->width(), ConstrainedForm::kLoginWidth);
            // A limited column is centred: its centre x equals the form's.
            QTRY_COMPARE(column->geometry().center().x(), form->rect().center().x());
        } else {
            QTRY_COMPARE(column->width(), form->width());
        }
    }

    // The form fits a laptop screen whole: no scroll bar, no empty band below it.
    void formFitsWithoutScrolling()
    {
        LoginPageFixture f;
        f.window.resize(1280, 800);
        auto *scroll = f.loginPage()->findChild<QScrollArea *>(QStringLiteral("loginScroll"));
        QVERIFY(scroll);
        // When the content is no taller than the viewport there is nothing to scroll, and the
        // scroll bar stays hidden.
        QTRY_VERIFY(scroll->widget()->height() <= scroll->viewport()->height());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
    }

    void linkTextsAreNeverCut_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("windowWidth");
        // One row for each supported locale and width, named like "<locale> 600".
        for (const AppLocale &locale : AppLocalizationDelegate::supportedLocales()) {
            for (int width : {480, 600, 1280}) {
                const QByteArray name = (locale.name() + u' ' + QString::number(width)).toUtf8();
                QTest::newRow(name.constData()) << locale.name() << width;
            }
        }
    }

    // Every link of the page shows its whole text: wrapped when the line is too short,
    // never cut mid-word and never beyond the window.
    void linkTextsAreNeverCut()
    {
        QFETCH(QString, locale);
        QFETCH(int, windowWidth);
        // The locale is loaded before the fixture so the page is built with its texts, and English
        // is reloaded at the end for the tests that follow.
        S::load(locale);
        LoginPageFixture f;
        f.window.resize(windowWidth, 1400);
        QTRY_COMPARE(f.window.width(), windowWidth);
        test::runQueued(); // the layout settles at the new width
        const QList<LinkWidget *> links = f.loginPage()->findChildren<LinkWidget *>();
        // The page carries five links, and each of them is checked.
        QCOMPARE(links.size(), 5);
        for (LinkWidget *link : links) {
            QVERIFY2(link->isVisible(), qPrintable(link->text()));
            const QRect inWindow(link->mapTo(&f.window, QPoint(0, 0)), link->size());
            // The link must lie wholly within the window horizontally.
            QVERIFY2(inWindow.left() >= 0 && inWindow.right() < f.window.width(), qPrintable(link->text()));
            // Nothing around it cuts it off.
            QVERIFY2(link->visibleRegion().boundingRect() == link->rect(), qPrintable(link->text()));
            const QRect room = link->contentsRect();
            // The height the text needs when wrapped at the link's content width must fit the
            // height it has. Half a pixel of slack allows for fractional measuring: a need of 32.4
            // against 32 passes, while 33 fails.
            const QSizeF needed = ElidedLabel::measure(link->text(), link->font(), 0, room.width());
            QVERIFY2(needed.height() <= room.height() + 0.5,
                     qPrintable(u"%1: needs %2 high, has %3"_s.arg(link->text())
                                    .arg(needed.height())
                                    .arg(room.height())));
        }
        S::load(u"en"_s);
    }
};

KESTRIO_TEST_MAIN(TestLoginPageTexts)
#include "tst_login_page_texts.moc"
