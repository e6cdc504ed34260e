#include "theme/apply_theme.h"

#include "theme/theme_provider.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace kestrio {

namespace {

// One object for the whole run, so references handed out stay valid when it is replaced.
struct ThemeSlot {
    Theme theme;
    bool set = false;
};

ThemeSlot &themeSlot()
{
    static ThemeSlot slot;
    return slot;
}

QString css(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QString px(double v)
{
    return QString::number(static_cast<int>(std::round(v))) + QStringLiteral("px");
}

QPalette paletteFor(const Theme &t)
{
    const ColorScheme &s = t.colorScheme;
    const QColor text = t.textTheme.bodyMedium.color.isValid() ? t.textTheme.bodyMedium.color : s.onSurface;
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, t.canvasColor);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, s.surface);
        p.setColor(group, QPalette::AlternateBase, t.canvasColor);
        p.setColor(group, QPalette::Text, s.onSurface);
        p.setColor(group, QPalette::PlaceholderText, t.hintColor);
        p.setColor(group, QPalette::Button, s.surface);
        p.setColor(group, QPalette::ButtonText, s.primary);
        p.setColor(group, QPalette::Highlight, s.primary);
        p.setColor(group, QPalette::HighlightedText, s.onPrimary);
        p.setColor(group, QPalette::Link, s.primary);
        p.setColor(group, QPalette::ToolTipBase, s.surface);
        p.setColor(group, QPalette::ToolTipText, s.onSurface);
        p.setColor(group, QPalette::BrightText, s.onPrimary);
    }
    const QColor disabled = QColor::fromRgba(0x61000000);
    p.setColor(QPalette::Disabled, QPalette::Window, t.canvasColor);
    p.setColor(QPalette::Disabled, QPalette::Base, s.surface);
    p.setColor(QPalette::Disabled, QPalette::Button, s.surface);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, s.primary);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, s.onPrimary);
    return p;
}

} // namespace

const Theme &currentTheme()
{
    ThemeSlot &slot = themeSlot();
    if (!slot.set) {
        slot.theme = ThemeProviderImpl().baseTheme();
        slot.set = true;
    }
    return slot.theme;
}

void setCurrentTheme(const Theme &theme)
{
    ThemeSlot &slot = themeSlot();
    if (&theme != &slot.theme) {
        slot.theme = theme;
    }
    slot.set = true;
}

QString themeStyleSheet(const Theme &t)
{
    const OutlineBorder &b = t.inputDecoration.enabledBorder;
    const ColorScheme &s = t.colorScheme;
    QString out;
    // Text fields: the outlined border of the input decoration; focus takes the primary colour.
    out += QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit { background: ") % css(s.surface)
           % QStringLiteral("; border: ") % px(b.width) % QStringLiteral(" solid ") % css(b.color)
           % QStringLiteral("; border-radius: ") % px(b.radius) % QStringLiteral("; color: ")
           % css(s.onSurface) % QStringLiteral("; selection-background-color: ") % css(s.primary)
           % QStringLiteral("; selection-color: ") % css(s.onPrimary) % QStringLiteral("; }\n");
    // A hidden text shows its characters as bullets (U+2022); under a style sheet Qt would
    // pick the larger circle its font has.
    out += QStringLiteral("QLineEdit { lineedit-password-character: 8226; }\n");
    out += QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border: 2px solid ")
           % css(s.primary) % QStringLiteral("; }\n");
    out += QStringLiteral("QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled { border-color: ")
           % css(QColor::fromRgba(0x1F000000)) % QStringLiteral("; }\n");
    // Pop-up lists and menus on the canvas.
    out += QStringLiteral("QMenu { background: ") % css(t.canvasColor) % QStringLiteral("; color: ")
           % css(s.onSurface) % QStringLiteral("; }\n");
    out += QStringLiteral("QMenu::item:selected { background: ") % css(t.primarySwatch.shade(50))
           % QStringLiteral("; color: ") % css(s.onSurface) % QStringLiteral("; }\n");
    out += QStringLiteral("QToolTip { background: ") % css(QColor::fromRgba(0xE6616161))
           % QStringLiteral("; color: white; border: none; border-radius: 4px; padding: 4px 8px; }\n");
    // The opened list of a drop-down highlights its item with a light wash of the primary
    // colour (the toolkit's selected overlay), on which the items' own, sometimes
    // coloured, texts stay readable.
    QColor wash = s.primary;
    wash.setAlpha(0x1F);
    out += QStringLiteral("QComboBox QAbstractItemView { selection-background-color: ") % css(wash)
           % QStringLiteral("; selection-color: ") % css(s.onSurface) % QStringLiteral("; }\n");
    // Scroll areas show the page behind them (the viewport and the page in it, not the
    // scroll bars). A scroll area is no Tab stop: it has no mark to show, and the keys of a
    // focused control inside reach it all the same.
    out += QStringLiteral(
        "QScrollArea { background: transparent; qproperty-focusPolicy: NoFocus; }\n"
        "QScrollArea > QWidget#qt_scrollarea_viewport,"
        " QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }\n");
    // Scroll bars: a thin rounded thumb on no track, without arrow buttons.
    const QString thumb = css(QColor::fromRgba(0x42000000));
    const QString thumbActive = css(QColor::fromRgba(0x73000000));
    out +=
        QStringLiteral("QScrollBar { background: transparent; border: none; }\n"
                       "QScrollBar:vertical { width: 10px; margin: 2px 2px 2px 0px; }\n"
                       "QScrollBar:horizontal { height: 10px; margin: 0px 2px 2px 2px; }\n"
                       "QScrollBar::handle { background: ")
        % thumb
        % QStringLiteral("; border-radius: 4px; }\n"
                         "QScrollBar::handle:vertical { min-height: 32px; }\n"
                         "QScrollBar::handle:horizontal { min-width: 32px; }\n"
                         "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: ")
        % thumbActive
        % QStringLiteral("; }\n"
                         "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none;"
                         " background: none; }\n"
                         "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n");
    return out;
}

void applyTheme(QApplication &app, const Theme &theme)
{
    setCurrentTheme(theme);
    app.setPalette(paletteFor(theme));
    app.setFont(theme.textTheme.bodyMedium.font());
    app.setStyleSheet(themeStyleSheet(theme));
}

void applyBaseTheme(QApplication &app)
{
    applyTheme(app, ThemeProviderImpl().baseTheme());
}

} // namespace kestrio
