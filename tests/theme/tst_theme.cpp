/*
 * Checks the base theme that ThemeProviderImpl builds: swatches derived from one colour, the
 * colour scheme, text styles, component colours and the extras, how extras interpolate, and how
 * applying a theme sets the application's palette, font and style sheet. Later slots check fonts
 * and pictures: the logo and a kept line height before the program's fonts are registered, and the
 * shipped title face with its licence. Qt Test runs slots in declaration order. The tests that
 * skip once fonts are registered are declared before the first test that registers them, so that
 * order must be kept.
 */
#include "app/licence_registry.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/font_families.h"
#include "theme/theme_provider.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace kestrio;

class TstTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Standard locations resolve under ~/.qttest for the whole run, not under the user's folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void materialColorShades_data();
    void materialColorShades();
    void materialColorKeysInOrder();
    void materialColorStaysInRange();
    void colorScheme();
    void textStyles_data();
    void textStyles();
    void displayStylesUseDisplayFamilies();
    void componentColours();
    void extrasValues();
    void extrasColours_data();
    void extrasColours();
    void extrasTextStyles_data();
    void extrasTextStyles();
    void lerpEnds();
    void lerpMidpointAndOtherType();
    void textStyleFont();
    void applyThemeSetsPaletteAndCurrent();
    void logoLooksTheSameBeforeTheFonts();
    void picturesHoldNoText_data();
    void picturesHoldNoText();
    // Must stay declared before fontsRegistered: once that test registers the fonts, this one and
    // the logo test skip.
    void lineHeightFollowsTheRegisteredFonts();
    void fontsRegistered();
    void titlesUseTheShippedRoboto_data();
    void titlesUseTheShippedRoboto();
};

// Pins shades of two bases. Shade 500 equals the base; 50 and 100 are lighter and 900 is no
// lighter in any channel. For example, the green channel 0x3C becomes 0x94 at 50 and 0x24 at 900.
void TstTheme::materialColorShades_data()
{
    QTest::addColumn<QRgb>("base");
    QTest::addColumn<int>("key");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("brand 50") << QRgb(0xFF013C88) << 50 << QRgb(0xFF7394BE);
    QTest::newRow("brand 500") << QRgb(0xFF013C88) << 500 << QRgb(0xFF013C88);
    QTest::newRow("brand 900") << QRgb(0xFF013C88) << 900 << QRgb(0xFF012452);
    QTest::newRow("brand 100") << QRgb(0xFF013C88) << 100 << QRgb(0xFF678AB8); // ds 0.4: 1+102, 60+78, 136+48
    QTest::newRow("red 500") << QRgb(0xFFE3312A) << 500 << QRgb(0xFFE3312A);
    // The base's alpha of 0x80 is dropped from the shades, which come out opaque.
    QTest::newRow("translucent base gives opaque shade") << QRgb(0x80013C88) << 500 << QRgb(0xFF013C88);
}

void TstTheme::materialColorShades()
{
    QFETCH(QRgb, base);
    QFETCH(int, key);
    QFETCH(QRgb, expected);
    const MaterialColor swatch = createMaterialColor(QColor::fromRgba(base));
    QCOMPARE(swatch.shade(key).rgba(), expected);
    // value() is the base exactly as given, alpha included, even when its shades are opaque.
    QCOMPARE(swatch.value().rgba(), base);
}

void TstTheme::materialColorKeysInOrder()
{
    const MaterialColor swatch = createMaterialColor(QColor::fromRgba(0xFF013C88));
    // Only these ten keys have shades. A key between them, such as 450, gives an invalid colour
    // rather than a blend.
    QCOMPARE(swatch.keys(), (QList<int>{50, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
    QVERIFY(!swatch.shade(450).isValid());
}

void TstTheme::materialColorStaysInRange()
{
    const MaterialColor white = createMaterialColor(QColor::fromRgba(0xFFFFFFFF));
    const MaterialColor black = createMaterialColor(QColor::fromRgba(0xFF000000));
    // For a white base, every shade at key 500 or below keeps red at 255; the darker end is pinned
    // by the shade at 900 below.
    for (int key : white.keys()) {
        QCOMPARE(white.shade(key).red(), key <= 500 ? 255 : white.shade(key).red());
        QVERIFY(black.shade(key).red() >= 0);
    }
    QCOMPARE(white.shade(900).rgba(), QRgb(0xFF999999)); // 255 + round(-102)
    QCOMPARE(black.shade(50).rgba(), QRgb(0xFF737373));  // round(114.75)
}

void TstTheme::colorScheme()
{
    // Each ThemeProviderImpl builds its base theme afresh, so this test takes no state from
    // earlier ones.
    const Theme t = ThemeProviderImpl().baseTheme();
    QCOMPARE(t.colorScheme.primary.rgba(), QRgb(0xFF013C88));
    QCOMPARE(t.colorScheme.secondary.rgba(), QRgb(0xFFE3312A));
    QCOMPARE(t.colorScheme.surface.rgba(), QRgb(0xFFFFFFFF));
    QCOMPARE(t.colorScheme.background.rgba(), QRgb(0xFFFFFFFF));
    QCOMPARE(t.colorScheme.onPrimary.rgba(), QRgb(0xFFFFFFFF));
    QCOMPARE(t.canvasColor.rgba(), QRgb(0xFFFFFFFF));
    QCOMPARE(t.hintColor.rgba(), QRgb(0xFF9E9E9E));
    // primarySwatch is built from the primary colour: its shade at 50 is the one
    // materialColorShades expects for that base.
    QCOMPARE(t.primarySwatch.shade(50).rgba(), QRgb(0xFF7394BE));
}

void TstTheme::textStyles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("labelLarge") << "labelLarge" << 16.0 << 500 << QRgb(0xFF626262);
    QTest::newRow("labelMedium") << "labelMedium" << 14.0 << 500 << QRgb(0xFF626262);
    QTest::newRow("labelSmall") << "labelSmall" << 12.0 << 500 << QRgb(0xFF626262);
    QTest::newRow("bodyLarge") << "bodyLarge" << 18.0 << 500 << QRgb(0xFF626262);
    QTest::newRow("bodyMedium") << "bodyMedium" << 14.0 << 500 << QRgb(0xFF626262);
    QTest::newRow("titleLarge") << "titleLarge" << 18.0 << 700 << QRgb(0xFF013C88);
    QTest::newRow("titleMedium") << "titleMedium" << 14.0 << 700 << QRgb(0xFF013C88);
    QTest::newRow("displayLarge") << "displayLarge" << 27.0 << 800 << QRgb(0xFF013C88);
    QTest::newRow("displayMedium") << "displayMedium" << 23.0 << 700 << QRgb(0xFFE3312A);
}

// A data-driven test over nine text-theme styles, selected by name.
void TstTheme::textStyles()
{
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(QRgb, color);
    const TextTheme tt = ThemeProviderImpl().baseTheme().textTheme;
    // Maps a row's name to its style. value() of an unknown name gives a default TextStyle, which
    // then fails the comparisons below.
    const QHash<QString, TextStyle> byName{
        {u"labelLarge"_s, tt.labelLarge},      {u"labelMedium"_s, tt.labelMedium},
        {u"labelSmall"_s, tt.labelSmall},      {u"bodyLarge"_s, tt.bodyLarge},
        {u"bodyMedium"_s, tt.bodyMedium},      {u"titleLarge"_s, tt.titleLarge},
        {u"titleMedium"_s, tt.titleMedium},    {u"displayLarge"_s, tt.displayLarge},
        {u"displayMedium"_s, tt.displayMedium}};
    const TextStyle s = byName.value(name);
    QCOMPARE(s.pixelSize, size);
    QCOMPARE(s.weight, weight);
    QCOMPARE(s.color.rgba(), color);
    // Display styles have their own families and are checked in displayStylesUseDisplayFamilies.
    // All other styles are in the single text face with no letter spacing.
    if (!name.startsWith(QLatin1String("display"))) {
        QCOMPARE(s.families, QStringList{QStringLiteral("Source Sans 3")});
        QCOMPARE(s.letterSpacing, 0.0);
    }
}

void TstTheme::displayStylesUseDisplayFamilies()
{
    const TextTheme tt = ThemeProviderImpl().baseTheme().textTheme;
    // font() must hand this whole list of families to QFont in the same order.
    const QStringList expected{u"RotisSansSerif"_s, u"Roboto"_s, u"SF Pro"_s, u"sans-serif"_s};
    QCOMPARE(tt.displayLarge.families, expected);
    QCOMPARE(tt.displayMedium.families, expected);
    QCOMPARE(tt.displayLarge.font().families(), expected);
    // Every other style of the text theme is in the text family, also those not restyled.
    QCOMPARE(tt.headlineSmall.families, font_families::text());
    QCOMPARE(tt.displaySmall.families, font_families::text());
}

// Colours and sizes of the app bar, the bottom navigation bar, the input decoration and the
// divider, as the base theme sets them.
void TstTheme::componentColours()
{
    const Theme t = ThemeProviderImpl().baseTheme();
    QCOMPARE(t.appBar.backgroundColor.rgba(), QRgb(0xFFE1EBF6));
    QCOMPARE(t.appBar.foregroundColor.rgba(), QRgb(0xFF013C88));
    QCOMPARE(t.appBar.elevation, 0.0);
    QCOMPARE(t.bottomNavigationBar.backgroundColor.rgba(), QRgb(0xFFFFFFFF));
    QCOMPARE(t.bottomNavigationBar.selectedIconColor.rgba(), QRgb(0xFF013C88));
    QCOMPARE(t.bottomNavigationBar.unselectedIconColor.rgba(), QRgb(0xFF757575));
    QCOMPARE(t.bottomNavigationBar.selectedItemColor.rgba(), QRgb(0xFF757575));
    QCOMPARE(t.inputDecoration.hintStyle.pixelSize, 18.0);
    QCOMPARE(t.inputDecoration.hintStyle.weight, 500);
    QVERIFY(t.inputDecoration.hintStyle.italic);
    QCOMPARE(t.inputDecoration.hintStyle.color.rgba(), QRgb(0xFF9E9E9E));
    // The enabled border is the primary colour at alpha 0x80. This is the same value as the
    // extras' outlineColor, and the one applyTheme writes into the style sheet.
    QCOMPARE(t.inputDecoration.enabledBorder.color.rgba(), QRgb(0x80013C88));
    QCOMPARE(t.inputDecoration.enabledBorder.width, 1.0);
    QCOMPARE(t.inputDecoration.enabledBorder.radius, 8.0);
    QCOMPARE(t.inputDecoration.enabledBorder.gapPadding, 4.0);
    QCOMPARE(t.dividerColor.rgba(), QRgb(0xFFBBBCBC));
    QCOMPARE(t.cardMargin, QMargins(0, 0, 0, 0));
}

void TstTheme::extrasValues()
{
    const Theme t = ThemeProviderImpl().baseTheme();
    // Extras are optional in Theme, and the dereference below depends on the base theme carrying
    // them.
    QVERIFY(t.extras.has_value());
    const ThemeExtras &e = *t.extras;
    QCOMPARE(e.bandBackgroundColor.rgba(), QRgb(0xFFE1EBF6));
    QCOMPARE(e.greenColor.rgba(), QRgb(0xFF028801));
    QCOMPARE(e.blueTintColor.rgba(), QRgb(0x1A056FCB));
    QCOMPARE(e.cardHeaderOverlayColor.rgba(), QRgb(0x58013C88));
    QCOMPARE(e.productRemarkStyle.color.rgba(), QRgb(0xFF056FCB));
    QVERIFY(e.productRemarkStyle.italic);
    QCOMPARE(e.cardHeaderValueStyle.pixelSize, 23.0);
    QCOMPARE(e.cardHeaderValueStyle.weight, 600);
    QVERIFY(!e.cardHeaderValueStyle.italic);
    QCOMPARE(e.plainTextStyle.color.rgba(), QRgb(0xFF000000));
    QCOMPARE(e.pagePadding, QMargins(24, 8, 24, 8));
    QCOMPARE(e.pageMaxWidth, 1300.0);
    QCOMPARE(e.sideColumnFraction, 0.333);
    QCOMPARE(e.spacingBig, 24.0);
    QCOMPARE(e.radiusBig, 32.0);
    // A fresh theme on each call, with equal values.
    QVERIFY(ThemeProviderImpl().baseTheme() == t);
}

// One row per extras colour slot. The tint and overlay slots keep their partial alpha.
void TstTheme::extrasColours_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("bandBackgroundColor") << "bandBackgroundColor" << QRgb(0xFFE1EBF6);
    QTest::newRow("greenColor") << "greenColor" << QRgb(0xFF028801);
    QTest::newRow("redColor") << "redColor" << QRgb(0xFFE3312A);
    QTest::newRow("blueColor") << "blueColor" << QRgb(0xFF056FCB);
    QTest::newRow("greyColor") << "greyColor" << QRgb(0xFF626262);
    QTest::newRow("lightGreyColor") << "lightGreyColor" << QRgb(0xFFBBBCBC);
    QTest::newRow("outlineColor") << "outlineColor" << QRgb(0x80013C88);
    QTest::newRow("blueTintColor") << "blueTintColor" << QRgb(0x1A056FCB);
    QTest::newRow("greenTintColor") << "greenTintColor" << QRgb(0x1A028801);
    QTest::newRow("gradientBottomColor") << "gradientBottomColor" << QRgb(0xFFFFFFFF);
    QTest::newRow("gradientTopColor") << "gradientTopColor" << QRgb(0xFFE1EBF6);
    QTest::newRow("lightButtonBackgroundColor") << "lightButtonBackgroundColor" << QRgb(0xFFF6F6F6);
    QTest::newRow("cardHeaderOverlayColor") << "cardHeaderOverlayColor" << QRgb(0x58013C88);
}

void TstTheme::extrasColours()
{
    QFETCH(QString, slot);
    QFETCH(QRgb, colour);
    const ThemeExtras e = *ThemeProviderImpl().baseTheme().extras;
    const QHash<QString, QColor> bySlot{
        {u"bandBackgroundColor"_s, e.bandBackgroundColor},
        {u"greenColor"_s, e.greenColor},
        {u"redColor"_s, e.redColor},
        {u"blueColor"_s, e.blueColor},
        {u"greyColor"_s, e.greyColor},
        {u"lightGreyColor"_s, e.lightGreyColor},
        {u"outlineColor"_s, e.outlineColor},
        {u"blueTintColor"_s, e.blueTintColor},
        {u"greenTintColor"_s, e.greenTintColor},
        {u"gradientBottomColor"_s, e.gradientBottomColor},
        {u"gradientTopColor"_s, e.gradientTopColor},
        {u"lightButtonBackgroundColor"_s, e.lightButtonBackgroundColor},
        {u"cardHeaderOverlayColor"_s, e.cardHeaderOverlayColor},
    };
    // Checked first, so a misspelled data row fails here instead of comparing a default, invalid
    // QColor.
    QVERIFY(bySlot.contains(slot));
    QCOMPARE(bySlot.value(slot).rgba(), colour);
}

void TstTheme::extrasTextStyles_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("italic");
    constexpr QRgb primary = 0xFF013C88;
    constexpr QRgb grey = 0xFF626262;
    // Names each data row after its slot, so a failure report shows which style differs.
    const auto row = [](const char *slot, double size, int weight, QRgb colour, bool italic) {
        QTest::newRow(slot) << QString::fromLatin1(slot) << size << weight << colour << italic;
    };
    row("plainTextStyle", 14, 500, 0xFF000000, false);
    row("productCompositionStyle", 12, 400, primary, false);
    row("productNameStyle", 14, 700, primary, false);
    row("productNumberStyle", 14, 400, grey, false);
    row("productDetailStyle", 12, 400, grey, false);
    row("productRemarkStyle", 14, 400, 0xFF056FCB, true);
    row("productCardTitleStyle", 22, 700, primary, false);
    row("infoLabelStyle", 16, 400, grey, true);
    row("infoValueStyle", 16, 400, grey, false);
    row("infoSmallLabelStyle", 14, 400, grey, true);
    row("infoSmallValueStyle", 14, 400, grey, false);
    row("cardHeaderLabelStyle", 16, 400, 0xFFF6F6F6, true);
    row("cardHeaderValueStyle", 23, 600, 0xFFF6F6F6, false);
    row("productCardSubtitleStyle", 18, 300, grey, false);
    row("toastTitleStyle", 12, 700, primary, false);
    row("toastBodyStyle", 14, 400, grey, false);
    row("dialogTitleStyle", 18, 700, primary, false);
    row("dialogMessageStyle", 24, 600, grey, false);
    row("dialogSecondaryMessageStyle", 24, 300, grey, false);
    row("statusLabelStyle", 14, 700, primary, false);
}

// Looks a style up by its slot and checks its size, weight, colour and italic flag, with the
// shared families and spacing.
void TstTheme::extrasTextStyles()
{
    QFETCH(QString, slot);
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(QRgb, colour);
    QFETCH(bool, italic);
    const ThemeExtras e = *ThemeProviderImpl().baseTheme().extras;
    const QHash<QString, TextStyle> bySlot{
        {u"plainTextStyle"_s, e.plainTextStyle},
        {u"productCompositionStyle"_s, e.productCompositionStyle},
        {u"productNameStyle"_s, e.productNameStyle},
        {u"productNumberStyle"_s, e.productNumberStyle},
        {u"productDetailStyle"_s, e.productDetailStyle},
        {u"productRemarkStyle"_s, e.productRemarkStyle},
        {u"productCardTitleStyle"_s, e.productCardTitleStyle},
        {u"infoLabelStyle"_s, e.infoLabelStyle},
        {u"infoValueStyle"_s, e.infoValueStyle},
        {u"infoSmallLabelStyle"_s, e.infoSmallLabelStyle},
        {u"infoSmallValueStyle"_s, e.infoSmallValueStyle},
        {u"cardHeaderLabelStyle"_s, e.cardHeaderLabelStyle},
        {u"cardHeaderValueStyle"_s, e.cardHeaderValueStyle},
        {u"productCardSubtitleStyle"_s, e.productCardSubtitleStyle},
        {u"toastTitleStyle"_s, e.toastTitleStyle},
        {u"toastBodyStyle"_s, e.toastBodyStyle},
        {u"dialogTitleStyle"_s, e.dialogTitleStyle},
        {u"dialogMessageStyle"_s, e.dialogMessageStyle},
        {u"dialogSecondaryMessageStyle"_s, e.dialogSecondaryMessageStyle},
        {u"statusLabelStyle"_s, e.statusLabelStyle},
    };
    // Fails early on a slot name missing from the table, as extrasColours does.
    QVERIFY(bySlot.contains(slot));
    const TextStyle s = bySlot.value(slot);
    QCOMPARE(s.pixelSize, size);
    QCOMPARE(s.weight, weight);
    QCOMPARE(s.color.rgba(), colour);
    QCOMPARE(s.italic, italic);
    // Every extras style shares the text families and a letter spacing of 0, whatever its size,
    // weight or colour.
    QCOMPARE(s.families, font_families::text());
    QCOMPARE(s.letterSpacing, 0.0);
}

// Interpolates extras between defaults and a copy with changed colours, a changed style and a
// changed size, at both ends.
void TstTheme::lerpEnds()
{
    const ThemeExtras a;
    ThemeExtras b;
    b.greenColor = QColor::fromRgba(0x10203040);
    b.outlineColor = QColor::fromRgba(0xFFFFFFFF);
    b.productNameStyle = b.productNameStyle.withSize(40);
    b.pageMaxWidth = 9999;

    // At t = 0 the receiver's colours come back unchanged, though b differs in each field set
    // above.
    const ThemeExtras at0 = a.lerp(&b, 0);
    QCOMPARE(at0.greenColor.rgba(), a.greenColor.rgba());
    QCOMPARE(at0.outlineColor.rgba(), a.outlineColor.rgba());

    // At t = 1 the colours are exactly b's, including the partial alpha 0x10 of greenColor.
    const ThemeExtras at1 = a.lerp(&b, 1);
    QCOMPARE(at1.greenColor.rgba(), QRgb(0x10203040));
    QCOMPARE(at1.outlineColor.rgba(), QRgb(0xFFFFFFFF));
    QCOMPARE(at1.productNameStyle.pixelSize, 14.0); // text styles stay the receiver's
    QCOMPARE(at1.pageMaxWidth, 1300.0);             // sizes never vary

    // The receiver's styles, also when the receiver's differ from the defaults.
    ThemeExtras c;
    c.toastBodyStyle = c.toastBodyStyle.withColor(Qt::red);
    // Going toward the defaults at t = 1 still keeps the red style, so styles are never taken from
    // the other side.
    QCOMPARE(c.lerp(&a, 1).toastBodyStyle.color, QColor(Qt::red));
}

// The midpoint of black and white, and the case with no other extras at all.
void TstTheme::lerpMidpointAndOtherType()
{
    ThemeExtras a;
    a.redColor = QColor::fromRgba(0x00000000);
    ThemeExtras b;
    b.redColor = QColor::fromRgba(0xFFFFFFFF);
    // Channels are truncated: 255 * 0.5 = 127.5 -> 127.
    QCOMPARE(a.lerp(&b, 0.5).redColor.rgba(), QRgb(0x7F7F7F7F));
    // With a null other, lerp returns the receiver unchanged, whatever t is.
    QVERIFY(a.lerp(nullptr, 0.5) == a);
}

// Checks that a TextStyle's font() carries each of its fields into the QFont.
void TstTheme::textStyleFont()
{
    TextStyle s;
    s.families = {u"Source Sans 3"_s};
    s.pixelSize = 18;
    s.weight = 300;
    s.italic = true;
    const QFont f = s.font();
    QCOMPARE(f.pixelSize(), 18);
    // Weight 300 maps to QFont::Light, and the size stays in pixels rather than points.
    QCOMPARE(f.weight(), QFont::Light);
    QVERIFY(f.italic());
    QCOMPARE(f.families(), QStringList{u"Source Sans 3"_s});
}

void TstTheme::applyThemeSetsPaletteAndCurrent()
{
    Theme t = ThemeProviderImpl().baseTheme();
    // Extras are removed, so the check below shows currentTheme() holds the theme exactly as
    // applied.
    t.extras.reset();
    applyTheme(*qApp, t);
    QVERIFY(!currentTheme().extras.has_value());
    // Highlight takes the primary colour, placeholder text takes the hint colour, and the
    // application font is 14 px.
    QCOMPARE(qApp->palette().color(QPalette::Highlight).rgba(), QRgb(0xFF013C88));
    QCOMPARE(qApp->palette().color(QPalette::PlaceholderText).rgba(), QRgb(0xFF9E9E9E));
    QCOMPARE(qApp->font().pixelSize(), 14);
    // The enabled border colour 0x80013C88 appears in CSS rgba form, with alpha written as 128.
    QVERIFY(qApp->styleSheet().contains(QLatin1String("rgba(1, 60, 136, 128)")));

    // The style sheet draws the enabled border into text fields.
    QLineEdit edit;
    edit.resize(200, 40);
    const QImage img = edit.grab().toImage();
    QVERIFY(img.pixelColor(100, 0) != img.pixelColor(100, 20));

    // Restores the base theme with extras, since later slots share the application and its current
    // theme.
    setCurrentTheme(ThemeProviderImpl().baseTheme());
    QVERIFY(currentTheme().extras.has_value());
}

// The loading page draws the logo before the program's fonts are registered; its word
// must not fall back to a system face then (wider, and cut off at the picture's edge).
void TstTheme::logoLooksTheSameBeforeTheFonts()
{
    // Once fonts are registered, both drawings would use the same faces and the comparison would
    // prove nothing.
    if (applicationFontsRegistered())
        QSKIP("the fonts are already registered");
    const auto draw = [] {
        QSvgRenderer logo(QStringLiteral(":/assets/graphics/ostrel_logo.svg"));
        // Rendered twice in exactly the same way, at twice the logo's default size on white, so
        // any difference comes from the face alone.
        QImage image(logo.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        logo.render(&painter);
        return image;
    };
    const QImage before = draw();
    // Only the logo's face, and taken away again: the line-height test below needs a
    // run without the program's fonts.
    const int bold = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/SourceSans3-Bold.ttf"));
    QVERIFY(bold >= 0);
    const QImage after = draw();
    // Removed before comparing, so that a failed comparison still leaves the program's fonts
    // unregistered for the line-height test.
    QFontDatabase::removeApplicationFont(bold);
    // Equal images mean the logo draws the same with and without the bold face registered.
    QCOMPARE(after, before);
}

// A word in a picture is drawn in whatever face the system finds for it, which may be
// wider than the picture has room for; the pictures hold their words as outlines.
void TstTheme::picturesHoldNoText_data()
{
    QTest::addColumn<QString>("path");
    const QDir pictures(QStringLiteral(":/assets/graphics"));
    // One row per SVG in the resource folder, each named after its file.
    for (const QString &name : pictures.entryList({QStringLiteral("*.svg")}))
        QTest::newRow(qPrintable(name)) << pictures.filePath(name);
    // Guards against an empty listing: if pdf.svg is missing, the folder was not found and no row
    // would check anything.
    QVERIFY(pictures.entryList({QStringLiteral("*.svg")}).contains(QStringLiteral("pdf.svg")));
}

void TstTheme::picturesHoldNoText()
{
    QFETCH(QString, path);
    QFile picture(path);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    // A plain byte search for the start of a text element. Any match fails, and the message names
    // the picture.
    QVERIFY2(!picture.readAll().contains("<text"), qPrintable(path));
}

// A kept line height is that of the faces there are: the one measured in a system
// face before the program's own fonts are registered is not given after.
void TstTheme::lineHeightFollowsTheRegisteredFonts()
{
    if (applicationFontsRegistered())
        QSKIP("the fonts are already registered");
    // The page-title style, copied and enlarged to 120 px.
    TextStyle title = ThemeProviderImpl().baseTheme().textTheme.displayLarge;
    title.pixelSize = 120;
    const int before = QFontMetrics(title.font()).height();
    // Asked twice: while nothing is registered, the kept height stays that of the system face.
    QCOMPARE(title.lineHeight(), before);
    QCOMPARE(title.lineHeight(), before);
    // After registering, lineHeight() must measure again. A value kept from before would still
    // equal before, not after.
    registerApplicationFonts();
    const int after = QFontMetrics(title.font()).height();
    QVERIFY2(after != before, "the shipped face measures apart from the system's");
    QCOMPARE(title.lineHeight(), after);
    // A copy with another colour has the same face, so it gives the new height. A copy with
    // another size is measured at its own size.
    QCOMPARE(title.withColor(Qt::red).lineHeight(), after);
    QCOMPARE(title.withSize(60).lineHeight(), QFontMetrics(title.withSize(60).font()).height());
}

void TstTheme::fontsRegistered()
{
    // Fonts stay registered for the rest of the run from here on, which is why the tests that skip
    // come earlier.
    const QStringList families = registerApplicationFonts();
    // Whatever files the resources hold, each loaded family is known to the database.
    for (const QString &family : families) {
        QVERIFY(QFontDatabase::families().contains(family));
    }
    // At least one family must have loaded, but only when the resources hold font files; with
    // none, an empty list passes.
    if (!QDir(QStringLiteral(":/assets/fonts")).entryList({u"*.ttf"_s, u"*.otf"_s}).isEmpty()) {
        QVERIFY(!families.isEmpty());
    }
}

// Two title styles, each paired with the shipped Roboto file and weight it must resolve to.
void TstTheme::titlesUseTheShippedRoboto_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("weight");
    QTest::newRow("page titles") << QStringLiteral("displayLarge") << QStringLiteral("Roboto-ExtraBold.ttf")
                                 << 800;
    QTest::newRow("secondary titles")
        << QStringLiteral("displayMedium") << QStringLiteral("Roboto-Bold.ttf") << 700;
}

// The first title family is nowhere to be had; the second is shipped, so a machine
// without it draws the titles in it all the same (not in the system's fallback).
void TstTheme::titlesUseTheShippedRoboto()
{
    QFETCH(QString, style);
    QFETCH(QString, file);
    QFETCH(int, weight);
    const QString path = QStringLiteral(":/assets/fonts/") + file;
    QVERIFY(QFileInfo::exists(path));
    // The file must exist in the resources and stay under 400 KiB, that is 409,600 bytes.
    QVERIFY2(QFileInfo(path).size() < 400 * 1024, "a title font stays small");

    // Registered here so that QFontInfo can resolve the shipped face.
    registerApplicationFonts();
    const TextTheme &text = ThemeProviderImpl().baseTheme().textTheme;
    // With only two data rows, any style other than displayLarge selects displayMedium.
    const TextStyle &title = style == QStringLiteral("displayLarge") ? text.displayLarge : text.displayMedium;
    QCOMPARE(title.weight, weight);
    // QFontInfo reports the face actually matched: the first family is unavailable, so Roboto must
    // come back at the style's weight, 800 or 700.
    const QFontInfo info(title.font());
    QCOMPARE(info.family(), QStringLiteral("Roboto"));
    QCOMPARE(info.weight(), weight);

    // Its licence goes with it.
    const QList<LicenceEntry> licence = LicenceRegistry::robotoLicence();
    // Exactly one licence entry, naming Roboto as its only package and holding the font licence
    // text.
    QCOMPARE(licence.size(), 1);
    QCOMPARE(licence.first().packages, QStringList{QStringLiteral("Roboto")});
    QVERIFY(licence.first().text.contains(QStringLiteral("SIL Open Font License, Version 1.1")));
}

KESTRIO_TEST_MAIN(TstTheme)
#include "tst_theme.moc"
