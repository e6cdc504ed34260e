/*
 * Builds the application's light theme in two stages. The constructor derives a ten-shade swatch
 * from the brand blue, fills a colour scheme, and stores a start theme of the toolkit's usual
 * light defaults. baseTheme copies that start theme and layers the brand's typography, fonts, bar
 * colours, input decoration, divider and margins on top, then attaches a default ThemeExtras.
 * Because the stored start theme is never modified, each call to baseTheme yields the same result.
 */
#include "theme/theme_provider.h"

#include "theme/font_families.h"

#include <algorithm>
#include <cmath>

namespace kestrio {

namespace {

constexpr QRgb kBrandBlue = 0xFF013C88;
constexpr QRgb kBrandRed = 0xFFE3312A;
constexpr QRgb kGrey = 0xFF626262;
constexpr QRgb kHintGrey = 0xFF9E9E9E;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Families and italic keep TextStyle's defaults. Families are set later, when baseTheme calls
// applyFamilies.
TextStyle makeStyle(double size, int weight, QRgb color, double letterSpacing)
{
    TextStyle s;
    s.pixelSize = size;
    s.weight = weight;
    s.color = QColor::fromRgba(color);
    s.letterSpacing = letterSpacing;
    return s;
}

// The toolkit's default typography on a light background (black at 87 and 54 percent).
TextTheme defaultTextTheme()
{
    constexpr QRgb black87 = 0xDD000000;
    constexpr QRgb black54 = 0x8A000000;
    constexpr QRgb black = 0xFF000000;
    TextTheme t;
    t.displayLarge = makeStyle(96, 300, black54, -1.5);
    t.displayMedium = makeStyle(60, 300, black54, -0.5);
    t.displaySmall = makeStyle(48, 400, black54, 0);
    t.headlineLarge = makeStyle(40, 400, black54, 0.25);
    t.headlineMedium = makeStyle(34, 400, black54, 0.25);
    t.headlineSmall = makeStyle(24, 400, black87, 0);
    t.titleLarge = makeStyle(20, 500, black87, 0.15);
    t.titleMedium = makeStyle(16, 400, black87, 0.15);
    t.titleSmall = makeStyle(14, 500, black, 0.1);
    t.bodyLarge = makeStyle(16, 400, black87, 0.5);
    t.bodyMedium = makeStyle(14, 400, black87, 0.25);
    t.bodySmall = makeStyle(12, 400, black54, 0.4);
    t.labelLarge = makeStyle(14, 500, black87, 1.25);
    t.labelMedium = makeStyle(12, 400, black, 1.25);
    t.labelSmall = makeStyle(10, 400, black, 1.5);
    return t;
}

bool isDark(const QColor &c)
{
    // Relative luminance against the toolkit's threshold for light text on a colour.
    const auto lin = [](double v) {
        v /= 255.0;
        // Standard sRGB linearisation of a 0..255 channel before luminance weighting.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
    // Black has l = 0, giving 0.0025, so it counts as dark. White has l = 1, giving 1.1025, so it
    // counts as light. The cut-off falls at l + 0.05 = sqrt(0.15), about 0.387, i.e. l near 0.337.
    return (l + 0.05) * (l + 0.05) <= 0.15;
}

} // namespace

MaterialColor createMaterialColor(const QColor &color)
{
    const QRgb rgb = color.rgba();
    // Ten strengths: 0.05, then 0.1 to 0.9. They become the keys 50, 100, ..., 900.
    QList<double> strengths{0.05};
    for (int i = 1; i < 10; ++i) {
        strengths.append(0.1 * i);
    }
    QList<std::pair<int, QColor>> shades;
    for (double s : strengths) {
        // Below 0.5 the shade moves towards 255 by the share ds of the remaining room; above 0.5
        // it scales down towards 0. Example with a channel of 100: s = 0.05 gives ds = 0.45 and
        // 155 × 0.45 = 69.75, rounded to 70, giving 170. s = 0.9 gives 100 × -0.4 = -40, giving
        // 60. At s = 0.5 the channel is unchanged.
        const double ds = 0.5 - s;
        const auto shift = [ds](int c) {
            const double delta = ds < 0 ? c * ds : (255 - c) * ds;
            return std::clamp(c + static_cast<int>(std::round(delta)), 0, 255);
        };
        // Rounding absorbs floating error in 0.1 * i, e.g. 0.30000000000000004 × 1000 still yields
        // key 300.
        const int key = static_cast<int>(std::round(s * 1000));
        // Each shade is forced opaque, whatever alpha the input colour had.
        shades.append({key, QColor(shift(qRed(rgb)), shift(qGreen(rgb)), shift(qBlue(rgb)), 255)});
    }
    return MaterialColor(color, shades);
}

ThemeProviderImpl::ThemeProviderImpl()
{
    const MaterialColor swatch = createMaterialColor(QColor::fromRgba(kBrandBlue));

    // The scheme the toolkit derives from a swatch, with a white background.
    ColorScheme scheme;
    scheme.primary = swatch.value();
    // Text on the primary is white when the primary is dark by isDark, otherwise black.
    scheme.onPrimary = isDark(scheme.primary) ? Qt::white : Qt::black;
    scheme.secondary = scheme.primary;
    scheme.onSecondary = scheme.onPrimary;
    scheme.surface = QColor::fromRgba(kWhite);
    scheme.onSurface = Qt::black;
    scheme.background = QColor::fromRgba(kWhite);
    scheme.onBackground = scheme.onPrimary;
    scheme.error = QColor::fromRgba(0xFFD32F2F);
    scheme.onError = Qt::white;

    // The secondary colour is the brand red.
    const MaterialColor secondary = createMaterialColor(QColor::fromRgba(kBrandRed));
    scheme.secondary = secondary.value();
    scheme.onSecondary = isDark(scheme.secondary) ? Qt::white : Qt::black;

    // Fills the member directly, so baseTheme can start from it on every call.
    Theme &t = m_startTheme;
    t.primarySwatch = swatch;
    t.colorScheme = scheme;
    t.textTheme = defaultTextTheme();
    t.primaryColor = scheme.primary;
    t.canvasColor = scheme.background;
    t.scaffoldBackgroundColor = scheme.background;
    t.hintColor = QColor::fromRgba(0x99000000);
    t.dividerColor = QColor::fromRgba(0x1F000000);
    // Aggregate order: background, foreground, elevation, lightSystemOverlay.
    t.appBar = AppBarTheme{scheme.primary, scheme.onPrimary, 4, false};
    // Order: background, elevation, selected icon, unselected icon, selected item, unselected
    // item.
    t.bottomNavigationBar = BottomNavigationBarTheme{scheme.surface, 8,
                                                     scheme.primary, QColor::fromRgba(0x99000000),
                                                     scheme.primary, QColor::fromRgba(0x99000000)};
    t.inputDecoration.hintStyle = t.textTheme.bodyMedium.withColor(t.hintColor);
    t.inputDecoration.enabledBorder = OutlineBorder{QColor::fromRgba(0x61000000), 1, 4, 4};
    t.cardMargin = QMargins(4, 4, 4, 4);
}

Theme ThemeProviderImpl::baseTheme() const
{
    // Works on a copy, so the start theme stays untouched and repeated calls return equal themes.
    Theme t = m_startTheme;

    // Keeps each style's families and italic flag; only size, weight, colour and spacing change.
    const auto restyle = [](TextStyle &s, double size, int weight, QRgb color) {
        s.pixelSize = size;
        s.weight = weight;
        s.color = QColor::fromRgba(color);
        s.letterSpacing = 0;
    };
    TextTheme &tt = t.textTheme;
    restyle(tt.labelLarge, 16, 500, kGrey);
    restyle(tt.labelMedium, 14, 500, kGrey);
    restyle(tt.labelSmall, 12, 500, kGrey);
    restyle(tt.bodyLarge, 18, 500, kGrey);
    restyle(tt.bodyMedium, 14, 500, kGrey);
    restyle(tt.titleLarge, 18, 700, kBrandBlue);
    restyle(tt.titleMedium, 14, 700, kBrandBlue);
    // Must run before the display styles below. applyFamilies sets every style, so running it
    // afterwards would replace their display families with the text ones.
    tt.applyFamilies(font_families::text());

    // Both display styles derive from headlineLarge after the family pass. displayMedium is copied
    // before displayLarge's size, weight and colour change, so it shares only the families, italic
    // and letter spacing.
    TextStyle displayLarge = tt.headlineLarge;
    displayLarge.families = font_families::display();
    TextStyle displayMedium = displayLarge;
    displayLarge.pixelSize = 27;
    displayLarge.weight = 800;
    displayLarge.color = QColor::fromRgba(kBrandBlue);
    displayMedium.pixelSize = 23;
    displayMedium.weight = 700;
    displayMedium.color = QColor::fromRgba(kBrandRed);
    tt.displayLarge = displayLarge;
    tt.displayMedium = displayMedium;

    t.colorScheme.surface = QColor::fromRgba(kWhite);
    t.canvasColor = QColor::fromRgba(kWhite);
    t.hintColor = QColor::fromRgba(kHintGrey);

    // Flat app bar (elevation 0) with the light system overlay turned on.
    t.appBar = AppBarTheme{QColor::fromRgba(0xFFE1EBF6), QColor::fromRgba(kBrandBlue), 0, true};
    t.bottomNavigationBar =
        BottomNavigationBarTheme{QColor::fromRgba(kWhite),     0,
                                 QColor::fromRgba(kBrandBlue), QColor::fromRgba(0xFF757575),
                                 QColor::fromRgba(0xFF757575), QColor::fromRgba(0xFF757575)};

    // Starts from the restyled bodyMedium (14, 500, grey) and overrides size, weight, colour and
    // italic.
    TextStyle hint = tt.bodyMedium;
    hint.color = QColor::fromRgba(kHintGrey);
    hint.pixelSize = 18;
    hint.weight = 500;
    hint.italic = true;
    t.inputDecoration.hintStyle = hint;
    // Corner radius 8 instead of the start theme's 4; colour, width and gap padding as given.
    t.inputDecoration.enabledBorder = OutlineBorder{QColor::fromRgba(0x80013C88), 1, 8, 4};

    t.dividerColor = QColor::fromRgba(0xFFBBBCBC);
    t.cardMargin = QMargins(0, 0, 0, 0);
    // Always present in the base theme, so views reading extras get the default colours, styles
    // and sizes.
    t.extras = ThemeExtras{};
    return t;
}

} // namespace kestrio
