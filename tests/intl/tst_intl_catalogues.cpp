/*
 * Checks the JSON message catalogues in the :/messages resources against the English one.
 * OrderedMembers, a small parser, reads each file's top-level members in file order with
 * duplicates kept, and membersOf and englishKeys build on it. Each catalogue must have the English
 * keys in the same order after a leading @@locale entry and well-formed plural cases. It must have
 * no blank or double-escaped texts and no raw invisible characters. Its texts may equal English
 * only for the keys listed in englishEqualKeys. The first test must run before any S::load call.
 */
#include "intl_tests/accessor_table.h"

#include "intl/catalogue_loader.h"
#include "intl/intl.h"
#include "intl/message_lookup.h"
#include "l10n/s.h"
#include "support/registered_test.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// Keys whose text may equal the English one, per catalogue: texts that are the
// same word in the language, or that the catalogue keeps in English on purpose.
// A catalogue without an entry here is not checked yet.
const QHash<QString, QSet<QString>> &englishEqualKeys()
{
    // Built once, on the first call, as a function-local static. englishTextsOnlyWhereAllowed
    // checks both directions: a listed key must still equal English, so translating a listed key
    // also fails until it is removed here.
    static const QHash<QString, QSet<QString>> keys{
        {QStringLiteral("nl_NL"),
         {
             QStringLiteral("cart_confirm_customerData_email_label"),
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("cart_customerData_email_label"),
             QStringLiteral("cart_emptiesReturned_pallets_label"),
             QStringLiteral("filter_button"),
             QStringLiteral("link_contact"),
             QStringLiteral("login_email_label"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_email_label"),
             QStringLiteral("settings_filter_label"),
             QStringLiteral("toast_amountProductAddedToCart"),
         }},
        {QStringLiteral("nl_BE"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("cart_emptiesReturned_pallets_label"),
             QStringLiteral("filter_button"),
             QStringLiteral("link_contact"),
             QStringLiteral("login_email_label"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_email_label"),
             QStringLiteral("settings_filter_label"),
         }},
        {QStringLiteral("hu"),
         {
             QStringLiteral("cart_confirm_customerData_email_label"),
             QStringLiteral("cart_customerData_email_label"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("settings_demo_mode_on"),
             QStringLiteral("settings_email_label"),
             QStringLiteral("toast_amountProductAddedToCart"),
         }},
        {QStringLiteral("bg"),
         {
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("toast_amountProductAddedToCart"),
         }},
        {QStringLiteral("bs"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("filter_button"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_email_label"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_filter_label"),
             QStringLiteral("toast_amountProductAddedToCart"),
         }},
        {QStringLiteral("cs"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_password_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_email_label"),
         }},
        {QStringLiteral("de_AT"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_email_label"),
         }},
        {QStringLiteral("de_CH"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("display_switch_card_view"),
             QStringLiteral("display_switch_list_view"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("stock_management_order_card_details"),
         }},
        {QStringLiteral("de_DE"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("display_switch_card_view"),
             QStringLiteral("display_switch_list_view"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("order_history_order_header_details"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_email_label"),
             QStringLiteral("stock_management_order_card_details"),
         }},
        {QStringLiteral("es"),
         {
             QStringLiteral("cart_confirm_sending_error_title"),
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_password_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("stock_management_order_card_total"),
         }},
        {QStringLiteral("fr_BE"),
         {
             QStringLiteral("link_contact"),
             QStringLiteral("login_email_label"),
             QStringLiteral("stock_management_order_card_total"),
         }},
        {QStringLiteral("fr_CH"),
         {
             QStringLiteral("cart_confirm_customerData_email_label"),
             QStringLiteral("cart_customerData_email_label"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("stock_management_order_card_total"),
         }},
        {QStringLiteral("fr_FR"),
         {
             QStringLiteral("cart_confirm_customerData_email_label"),
             QStringLiteral("cart_confirm_options_header"),
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("cart_customerData_email_label"),
             QStringLiteral("cart_options_header"),
             QStringLiteral("link_contact"),
             QStringLiteral("login_email_label"),
             QStringLiteral("product_amount_dialog_ok_btn"),
         }},
        {QStringLiteral("hr"),
         {
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_email_label"),
         }},
        {QStringLiteral("pl"),
         {
             QStringLiteral("cart_confirm_customerData_email_label"),
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("cart_customerData_email_label"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_email_label"),
             QStringLiteral("login_password_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
         }},
        {QStringLiteral("pt"),
         {
             QStringLiteral("cart_confirm_customerData_email_label"),
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("cart_customerData_email_label"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_password_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("stock_management_order_card_total"),
         }},
        {QStringLiteral("ro"),
         {
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_email_label"),
             QStringLiteral("settings_email_label"),
             QStringLiteral("stock_management_order_card_total"),
             QStringLiteral("toast_amountProductAddedToCart"),
         }},
        {QStringLiteral("sk"),
         {
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_email_label"),
             QStringLiteral("login_password_hint_text"),
             QStringLiteral("settings_email_label"),
             QStringLiteral("settings_filter_label"),
         }},
        {QStringLiteral("sl_SI"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("filter_button"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
         }},
        {QStringLiteral("sr_Cyrl"),
         {
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("filter_button"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_email_label"),
             QStringLiteral("login_password_hint_text"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_filter_label"),
             QStringLiteral("stock_management_ship_to_party_filter_dialog_header"),
             QStringLiteral("toast_amountProductAddedToCart"),
         }},
        {QStringLiteral("sr_RS"),
         {
             QStringLiteral("cart_confirm_sendingOrder_success_title"),
             QStringLiteral("cart_confirm_sending_success_ok_button"),
             QStringLiteral("cart_reorder_button"),
             QStringLiteral("cart_switch_left_reorder"),
             QStringLiteral("filter_button"),
             QStringLiteral("login_costumer_number_hint_text"),
             QStringLiteral("login_email_hint_text"),
             QStringLiteral("login_email_label"),
             QStringLiteral("login_password_hint_text"),
             QStringLiteral("order_history_order_card_reorder"),
             QStringLiteral("order_history_order_header_reorder_all"),
             QStringLiteral("product_amount_dialog_ok_btn"),
             QStringLiteral("settings_filter_label"),
             QStringLiteral("stock_management_order_card_reorder"),
             QStringLiteral("stock_management_ship_to_party_filter_dialog_header"),
         }},
    };
    return keys;
}

// The top-level members of a JSON object in file order, with their values;
// QJsonObject sorts and merges keys, so order and duplicates are read here.
class OrderedMembers {
public:
    // Holds its own copy of the text and a read position that parse advances; m_pos is never
    // reset, so each instance parses one object.
    explicit OrderedMembers(const QByteArray &text)
        : m_text(text)
    {
    }

    // Appends each key with its decoded value and returns true only for one object followed by
    // nothing but blanks. Each value's raw span is wrapped in brackets for QJsonDocument, so a
    // scalar such as "x" or 3 is read as the only element of an array. For example, {"a":1,"a":2}
    // yields two members, both named a.
    bool parse(QList<std::pair<QString, QJsonValue>> &members)
    {
        skipBlanks();
        if (!take('{'))
            return false;
        skipBlanks();
        if (take('}'))
            return true;
        while (true) {
            skipBlanks();
            QString key;
            if (!readString(key))
                return false;
            skipBlanks();
            if (!take(':'))
                return false;
            skipBlanks();
            // start marks where the value's text begins, so the same span can be decoded once
            // skipValue has moved past it.
            const qsizetype start = m_pos;
            if (!skipValue())
                return false;
            const QByteArray wrapped = "[" + m_text.mid(start, m_pos - start) + "]";
            members.append({key, QJsonDocument::fromJson(wrapped).array().first()});
            skipBlanks();
            if (take('}'))
                break;
            if (!take(','))
                return false;
        }
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    // Skips only the four JSON whitespace characters.
    void skipBlanks()
    {
        while (m_pos < m_text.size() && QByteArrayView(" \t\r\n").contains(m_text.at(m_pos)))
            ++m_pos;
    }

    // Consumes c only when it is the next character; otherwise the position stays put, which lets
    // callers try '}' before ','.
    bool take(char c)
    {
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Finds the end of the quoted string with skipString, then lets QJsonDocument undo its
    // escapes, so an escaped quote in a key comes back as a plain quote.
    bool readString(QString &out)
    {
        const qsizetype start = m_pos;
        if (!skipString())
            return false;
        const QJsonDocument document = QJsonDocument::fromJson("[" + m_text.mid(start, m_pos - start) + "]");
        out = document.array().first().toString();
        return true;
    }

    // A backslash makes the next character be skipped unread, so an escaped quote never ends the
    // string; running out of text before the closing quote returns false.
    bool skipString()
    {
        if (!take('"'))
            return false;
        while (m_pos < m_text.size()) {
            const char c = m_text.at(m_pos++);
            if (c == '\\')
                ++m_pos;
            else if (c == '"')
                return true;
        }
        return false;
    }

    // Moves past one value without decoding it: strings by skipString, and objects and arrays by
    // recursion over their elements. Anything else is skipped up to the next comma, bracket, brace
    // or blank. Such scalars are not checked here; they are left to QJsonDocument when parse
    // decodes the whole value.
    bool skipValue()
    {
        if (m_pos >= m_text.size())
            return false;
        const char c = m_text.at(m_pos);
        if (c == '"')
            return skipString();
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++m_pos;
            while (true) {
                skipBlanks();
                if (take(close))
                    return true;
                // Inside an object each element is a key string and a colon before its value;
                // arrays go straight to the value.
                if (c == '{') {
                    if (!skipString())
                        return false;
                    skipBlanks();
                    if (!take(':'))
                        return false;
                    skipBlanks();
                }
                if (!skipValue())
                    return false;
                skipBlanks();
                // After an element, either a comma is taken or the closing bracket must come next,
                // and the loop's take(close) then consumes it.
                if (!take(',') && !(m_pos < m_text.size() && m_text.at(m_pos) == close))
                    return false;
            }
        }
        while (m_pos < m_text.size() && !QByteArrayView(",}] \t\r\n").contains(m_text.at(m_pos)))
            ++m_pos;
        return true;
    }

    QByteArray m_text;
    qsizetype m_pos = 0;
};

// Returns an empty list both when the file cannot be opened or parsed and for an empty object;
// structure treats an empty list as not well-formed.
QList<std::pair<QString, QJsonValue>> membersOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<std::pair<QString, QJsonValue>> members;
    OrderedMembers parser(file.readAll());
    if (!parser.parse(members))
        return {};
    return members;
}

// Maps a resource file name to a locale name, for example messages_nl-BE.json to nl_BE: both fixed
// parts are removed and hyphens become underscores.
QString localeNameOf(const QString &fileName)
{
    QString name = fileName;
    name.remove(QStringLiteral("messages_"));
    name.remove(QStringLiteral(".json"));
    return name.replace(u'-', u'_');
}

// Keys of the English catalogue in file order, with @@locale first.
QStringList englishKeys()
{
    QStringList keys;
    for (const auto &[key, value] : membersOf(MessageLookup::resourcePath(QStringLiteral("en"))))
        keys << key;
    return keys;
}

} // namespace

class TestIntlCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the run does not touch the user's own
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before any load, so every accessor answers its own default.
    void accessorDefaultsAreTheEnglishCatalogue()
    {
        // QtTest runs slots in declaration order, so this test must stay ahead of
        // telltaleEnglishTexts and catalogueTexts, which call S::load. 166 is the English file's
        // member count, @@locale included.
        QVERIFY(!Intl::currentLocale().isEmpty());
        const auto members = membersOf(MessageLookup::resourcePath(QStringLiteral("en")));
        QCOMPARE(members.size(), 166);
        QStringList accessorKeys;
        for (const auto &accessor : test::accessorCases) {
            const QString key = QString::fromLatin1(accessor.key);
            accessorKeys << key;
            // A linear search, because members is an ordered list and not a map.
            const auto it = std::find_if(members.cbegin(), members.cend(),
                                         [&](const auto &member) { return member.first == key; });
            QVERIFY2(it != members.cend(), accessor.key);
            QCOMPARE(accessor.accessor(), it->second.toString());
        }
        // Every simple message has its accessor, in catalogue order.
        QStringList simpleKeys = englishKeys().mid(1);
        // mid(1) drops @@locale, and the plural message is taken out because it is an object
        // rather than a text. The lists are then compared whole, so order counts too.
        simpleKeys.removeAll(QStringLiteral("toast_amountProductAddedToCart"));
        QCOMPARE(accessorKeys, simpleKeys);
    }

    void telltaleEnglishTexts()
    {
        // These cases cover embedded line breaks, a 12-character password hint, and hint texts
        // that some catalogues list in englishEqualKeys.
        S::load(QStringLiteral("en"));
        QCOMPARE(S::couldNotDownloadPdf(),
                 QStringLiteral("Could not download pdf.\n Please check your internet connection."));
        // Twelve copies of one character; the Hungarian hint in catalogueTexts has eleven.
        QCOMPARE(S::login_password_hint_text(), QString(12, QChar(0x2022)));
        QCOMPARE(S::side_bar_feature_description_order_history_text(),
                 QStringLiteral("Presentation text for the feature.\n\n(needs to be added)"));
        QCOMPARE(S::login_email_hint_text(), QStringLiteral("name@company.com"));
        QCOMPARE(S::login_costumer_number_hint_text(), QStringLiteral("0123456789"));
        QCOMPARE(_findExact(QStringLiteral("en"))->toString(), QStringLiteral("en"));
    }

    void catalogueTexts()
    {
        // nl_BE and nl_NL are expected to give different texts for the same key, with nl_NL loaded
        // second.
        S::load(QStringLiteral("hu"));
        QCOMPARE(S::login_password_hint_text(), QString(11, QChar(0x2022)));
        QCOMPARE(S::side_bar_feature_description_barcode_scan_text(),
                 QStringLiteral("Bemutató szöveg a funkcióhoz.\n\n(hozzá kell adni)"));
        S::load(QStringLiteral("nl_BE"));
        QCOMPARE(S::cart_options_comments_label(), QStringLiteral("Wij hanteren een levering binnen 48 uur"));
        QCOMPARE(S::settings_demo_mode_on(), QStringLiteral("aan"));
        S::load(QStringLiteral("nl_NL"));
        QCOMPARE(S::cart_options_comments_label(), QStringLiteral("Opmerkingen"));
        QCOMPARE(S::login_costumer_number_hint_text(), QStringLiteral("0000123456"));
        // Unlike the English text, one line.
        S::load(QStringLiteral("pl"));
        QCOMPARE(S::couldNotDownloadPdf(),
                 QStringLiteral("Nie udało się pobrać pliku pdf. Sprawdź połączenie internetowe."));
    }

    void everyCatalogueIsInTheProgram()
    {
        // The sorted locale names from the resource files must equal catalogueLocaleNames()
        // exactly, so that list must be sorted and must name every bundled catalogue and no other.
        QStringList present;
        for (const QString &fileName : QDir(QStringLiteral(":/messages")).entryList(QDir::Files))
            present << localeNameOf(fileName);
        present.sort();
        QCOMPARE(present, catalogueLocaleNames());
    }

    void structure_data()
    {
        // One row per resource file, named by the file and carrying its locale name.
        QTest::addColumn<QString>("locale");
        for (const QString &fileName : QDir(QStringLiteral(":/messages")).entryList(QDir::Files))
            QTest::newRow(qPrintable(fileName)) << localeNameOf(fileName);
    }

    void structure()
    {
        QFETCH(QString, locale);
        const QString path = MessageLookup::resourcePath(locale);
        QVERIFY(catalogueLocaleNames().contains(locale));

        // An empty list means the file failed to parse, since every catalogue has at least
        // @@locale.
        const auto members = membersOf(path);
        QVERIFY2(!members.isEmpty(), "not a well-formed JSON object");
        // The first member must be @@locale and must hold the locale the file name gives.
        QCOMPARE(members.first().first, QStringLiteral("@@locale"));
        QCOMPARE(members.first().second.toString(), locale);

        QStringList keys;
        for (const auto &member : members)
            keys << member.first;
        // Comparing whole lists fails alike on a missing, extra, duplicated or moved key.
        QCOMPARE(keys, englishKeys());

        for (const auto &[key, value] : members.mid(1)) {
            // The plural message must be an object with at least zero, one and other. Each of its
            // cases must be one of the six plural categories, with a non-blank text.
            if (key == u"toast_amountProductAddedToCart") {
                QVERIFY2(value.isObject(), "the plural message is not an object");
                const QJsonObject cases = value.toObject();
                for (const char *required : {"zero", "one", "other"})
                    QVERIFY2(cases.contains(QLatin1String(required)), required);
                const QSet<QString> known{QStringLiteral("zero"), QStringLiteral("one"),
                                          QStringLiteral("two"),  QStringLiteral("few"),
                                          QStringLiteral("many"), QStringLiteral("other")};
                for (auto it = cases.constBegin(); it != cases.constEnd(); ++it) {
                    QVERIFY2(known.contains(it.key()), qPrintable(it.key()));
                    QVERIFY2(it.value().isString() && !it.value().toString().trimmed().isEmpty(),
                             qPrintable(it.key()));
                }
            } else {
                QVERIFY2(value.isString(), qPrintable(key));
                QVERIFY2(!value.toString().trimmed().isEmpty(), qPrintable(key));
                // After JSON decoding, u"\\n" is a backslash followed by n, meaning the file wrote
                // \\n where a line break was meant; real line breaks decode to a newline and pass.
                QVERIFY2(!value.toString().contains(u"\\n"), qPrintable(key));
            }
        }

        // Invisible characters are written as escapes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString raw = QString::fromUtf8(file.readAll());
        for (const char16_t invisible : {u'\u00a0', u'\u202f', u'\u200b', u'\u00ad', u'\u2009', u'\ufeff'})
            QVERIFY2(!raw.contains(QChar(invisible)), qPrintable(QString::number(invisible, 16)));

        // The program reads it.
        const auto catalogue = MessageLookup::fromResource(locale);
        QCOMPARE(catalogue->localeName(), locale);
        // 165 is the file's 166 members without @@locale, the key count fromResource is expected
        // to read.
        QCOMPARE(catalogue->keys().size(), 165);
    }

    void englishTextsOnlyWhereAllowed_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString &fileName : QDir(QStringLiteral(":/messages")).entryList(QDir::Files)) {
            const QString locale = localeNameOf(fileName);
            // English is left out, as it is the reference the others are compared with.
            if (locale != u"en")
                QTest::newRow(qPrintable(locale)) << locale;
        }
    }

    void englishTextsOnlyWhereAllowed()
    {
        QFETCH(QString, locale);
        if (!englishEqualKeys().contains(locale))
            QSKIP("no list of English texts for this catalogue yet");
        const QSet<QString> allowed = englishEqualKeys().value(locale);
        const auto english = membersOf(MessageLookup::resourcePath(QStringLiteral("en")));
        const auto members = membersOf(MessageLookup::resourcePath(locale));
        // The sizes match because structure checks that the keys come in the same order. The
        // members are then compared by position, starting at 1 to skip @@locale.
        QCOMPARE(members.size(), english.size());
        QStringList unexpected;
        for (qsizetype i = 1; i < members.size(); ++i) {
            // QJsonValue equality covers the plural object too, so the plural message counts as
            // English only when all its cases match. A key is reported when equality and the list
            // disagree: listed but translated, or unlisted but still English.
            const bool same = members.at(i).second == english.at(i).second;
            if (same != allowed.contains(members.at(i).first))
                unexpected << members.at(i).first;
        }
        // All mismatching keys are joined into one message rather than failing on the first.
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u", ")));
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestIntlCatalogues)
#include "tst_intl_catalogues.moc"
