/*
 * Builds a fixed, centred error page: a stretch above and a stretch below hold a headline title in
 * the theme's error colour and a wrapped body message in the middle. Both texts come from static
 * methods, so they can be read without building a page.
 */
#include "app/widgets/storage_error_page.h"

#include "theme/apply_theme.h"
#include "widgets/controls/wrapped_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

QString StorageErrorPage::title()
{
    return QStringLiteral("App Error");
}

QString StorageErrorPage::message()
{
    // The paired line breaks inside the string make the gaps between paragraphs.
    return QStringLiteral(
        "The app is currently experiencing issues.\n\n"
        "Please stop the app, clear the app data and cache manually, then restart the app.\n\n"
        "This should resolve the issue.\n\n\n"
        "If the issue persists, please contact support.\n\n"
        "We apologize for the inconvenience.");
}

StorageErrorPage::StorageErrorPage(QWidget *parent)
    : QWidget(parent)
{
    const Theme &theme = currentTheme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();

    auto *titleLabel = new QLabel(title(), this);
    titleLabel->setObjectName(QStringLiteral("storageErrorTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    // Plain text, so the title is never read as rich-text markup.
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = theme.textTheme.headlineLarge.font();
    titleLabel->setFont(titleFont);
    QPalette titlePalette = titleLabel->palette();
    // WindowText is the palette role a label draws its text in.
    titlePalette.setColor(QPalette::WindowText, theme.colorScheme.error);
    titleLabel->setPalette(titlePalette);
    layout->addWidget(titleLabel);

    auto *messageLabel = new WrappedLabel(message(), this);
    messageLabel->setObjectName(QStringLiteral("storageErrorMessage"));
    messageLabel->setAlignment(Qt::AlignCenter);
    // The 32-pixel margins keep the wrapped lines away from the window's edges.
    messageLabel->setContentsMargins(32, 32, 32, 32);
    messageLabel->setFont(theme.textTheme.bodyLarge.font());
    QPalette messagePalette = messageLabel->palette();
    messagePalette.setColor(QPalette::WindowText, theme.textTheme.bodyLarge.color);
    messageLabel->setPalette(messagePalette);
    layout->addWidget(messageLabel);
    layout->addStretch();
}

} // namespace kestrio
