// The cart toast in the German and French catalogues: which text each count
// gets, through the plural accessor, after the locale has been loaded.

#include "l10n/s.h"

#include <QStandardPaths>
#include <QtTest>

using kestrio::S;

namespace {

struct ToastForms {
    const char *locale;
    QString zero;
    QString one;
    // The other text is prefix + the count's decimal digits + suffix.
    QString otherPrefix;
    QString otherSuffix;
};

QList<ToastForms> toastForms() {
    const QString deZero = QStringLiteral("Keine Produkte hinzugefügt");
    const QString deOne = QStringLiteral("Ein Produkt hinzugefügt");
    const QString deOther = QStringLiteral(" Produkte hinzugefügt");
    const QString frZero = QStringLiteral("Aucun article dans le panier");
    const QString frOne = QStringLiteral("1 article dans le panier");
    const QString frOther = QStringLiteral(" articles dans le panier");
    const QString lineBreak = QStringLiteral("\n");
    return {
        {"de_DE", deZero, deOne, QString(), deOther},
        {"de_AT", deZero, deOne, QString(), deOther},
        {"de_CH", deZero, deOne, QString(), deOther},
        {"fr_FR", frZero, frOne, QString(), frOther},
        {"fr_BE", frZero, frOne, QString(), frOther},
        // The Swiss French toast begins with a line break in every case.
        {"fr_CH", lineBreak + frZero, lineBreak + frOne, lineBreak, frOther},
    };
}

QString expectedText(const ToastForms &forms, qint64 count) {
    if (count == 0)
        return forms.zero;
    if (count == 1)
        return forms.one;
    return forms.otherPrefix + QString::number(count) + forms.otherSuffix;
}

void addRows(const QList<qint64> &counts) {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("expected");
    for (const ToastForms &forms : toastForms()) {
        for (const qint64 count : counts) {
            QTest::addRow("%s/%lld", forms.locale, static_cast<long long>(count))
                << QString::fromLatin1(forms.locale) << count << expectedText(forms, count);
        }
    }
}

} // namespace

class TestPluralGermanFrench : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // 0 and 1 take the exact-count texts (for French the plural rule would put
    // 0 in its one case); 2 has no text of its own; 21, 22 and 101 go to the
    // German and French rules, which give other.
    void toastForCount_data() { addRows({0, 1, 2, 3, 5, 11, 21, 22, 101}); }
    void toastForCount() { checkToast(); }

    // Counts of four digits and more are written without group separators;
    // whole millions, which the French rule puts in its many case, show the
    // other text since no many text is given.
    void toastForLargeCount_data() { addRows({1000, 12345, 1000000, 2000000}); }
    void toastForLargeCount() { checkToast(); }

private:
    void checkToast() {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        S::load(locale);
        QCOMPARE(S::toast_amountProductAddedToCart(count), expected);
    }
};

QTEST_GUILESS_MAIN(TestPluralGermanFrench)
#include "tst_plural_german_french.moc"
