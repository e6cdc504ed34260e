#pragma once

#include "links/model/link_collection.h"
#include "links/repository/link_repository.h"
#include "links/service/link_launcher.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

// Picks the address of a link kind for the current customer and language and opens it.
class LinkService : public QObject {
    Q_OBJECT

public:
    // The current user's sales-organisation code; none when nobody is logged in or the
    // user has no organisation.
    using VkOrgSource = std::function<std::optional<QString>()>;
    // The language of the links: the first piece of the current locale name.
    using LanguageSource = std::function<QString()>;

    // Does not start anything; see init().
    LinkService(VkOrgSource vkOrg, std::unique_ptr<LinkRepository> repository,
                LinkLauncher launcher = LinkLauncher(), LanguageSource language = LanguageSource(),
                QObject *parent = nullptr);
    ~LinkService() override;

    // The program's service: the configured locations, and its start-up read begun.
    static std::shared_ptr<LinkService> create(VkOrgSource vkOrg);

    // Starts the repository's start-up read without waiting for it.
    void init();

    // Opens the address configured for the action; does nothing when there is none or it
    // cannot be opened. True when an address was handed to the browser.
    QCoro::Task<bool> openLink(LinkedAction action);

    [[nodiscard]] LinkRepository *linkRepo() const { return m_repository.get(); }

    // The address for the action: the first entry of the action; among its addresses those
    // of the organisation (or "default" when none is given, or when the organisation has
    // none), the first in the language, else the first of them.
    [[nodiscard]] static std::optional<QString> fetchLinkUrl(const LinkCollection &collection,
                                                             LinkedAction action,
                                                             const std::optional<QString> &vkorg,
                                                             const QString &language);

    // "de_AT" → "de", "sr_Cyrl" → "sr", "en" → "en".
    [[nodiscard]] static QString languageOfLocale(const QString &localeName);
    // From the process-wide current locale.
    [[nodiscard]] static QString currentLanguage();

private:
    VkOrgSource m_vkOrg;
    std::unique_ptr<LinkRepository> m_repository;
    LinkLauncher m_launcher;
    LanguageSource m_language;
};

} // namespace kestrio
