/*
 * Resolves a LinkedAction to one address and opens it. create builds a LinkRepository from the
 * configured web source and a file source, and starts its first read in the background. openLink
 * waits for the collection, picks an address with fetchLinkUrl using the current organisation and
 * language, and hands it to the LinkLauncher. The launcher may still refuse it.
 */
#include "links/service/link_service.h"

#include "intl/intl.h"
#include "links/repository/default_link_collection.h"
#include "links/repository/web_link_data_source.h"
#include "platform/async/start_detached.h"
#include "platform/http/service_location.h"
#include "platform/settings/app_settings.h"

#include <QDebug>
#include <QPointer>

namespace kestrio {

namespace {

// The organisation code used when the user has none, and the fallback when the user's code has no
// entries.
const QString kDefaultVkorg = QStringLiteral("default");

std::unique_ptr<WebLinkDataSource> configuredWebSource()
{
    const AppSettings settings = AppSettings::load();
    // Plain http only where the settings allow it (a loopback test server).
    const bool plainHttp =
        settings.linksUrl.scheme() == u"http" && settings.isAllowedServiceUrl(settings.linksUrl);
    // A refused location is only logged; the source is still built and returned.
    if (!settings.isAllowedServiceUrl(settings.linksUrl))
        qWarning().noquote() << "Links location refused:"
                             << ServiceLocation::refusal(settings.linksUrl,
                                                         settings.allowPlainHttpOnLoopback);
    return std::make_unique<WebLinkDataSource>(settings.linksUrl,
                                               plainHttp ? WebLinkDataSource::Transport::allowPlainHttp
                                                         : WebLinkDataSource::Transport::httpsOnly);
}

// The QPointer lets the task skip a repository that is already gone when the body runs.
QCoro::Task<> runInit(QPointer<LinkRepository> repository)
{
    if (repository)
        co_await repository->init();
}

} // namespace

LinkService::LinkService(VkOrgSource vkOrg, std::unique_ptr<LinkRepository> repository, LinkLauncher launcher,
                         LanguageSource language, QObject *parent)
    : QObject(parent)
    , m_vkOrg(std::move(vkOrg))
    , m_repository(std::move(repository))
    , m_launcher(std::move(launcher))
    , m_language(std::move(language))
{
    // Empty functions are replaced, so later calls never invoke an empty std::function.
    if (!m_vkOrg)
        m_vkOrg = [] { return std::optional<QString>(); };
    if (!m_language)
        m_language = &LinkService::currentLanguage;
}

LinkService::~LinkService() = default;

std::shared_ptr<LinkService> LinkService::create(VkOrgSource vkOrg)
{
    auto repository =
        std::make_unique<LinkRepository>(configuredWebSource(), std::make_unique<FileLinkDataSource>());
    auto service = std::make_shared<LinkService>(std::move(vkOrg), std::move(repository));
    service->init();
    return service;
}

void LinkService::init()
{
    startDetached(runInit(m_repository.get()), QStringLiteral("Links start-up read"));
}

QCoro::Task<bool> LinkService::openLink(LinkedAction action)
{
    // The service may be destroyed while the read is suspended; the guard keeps members from being
    // touched afterwards.
    QPointer<LinkService> self(this);
    const LinkCollection collection = co_await m_repository->getLinks();
    if (!self)
        co_return false;
    const std::optional<QString> url = fetchLinkUrl(collection, action, m_vkOrg(), m_language());
    if (!url)
        co_return false;
    co_return m_launcher.launchUri(QUrl(*url, QUrl::StrictMode));
}

std::optional<QString> LinkService::fetchLinkUrl(const LinkCollection &collection, LinkedAction action,
                                                 const std::optional<QString> &vkorg, const QString &language)
{
    const LinkedActionLinks *links = nullptr;
    for (const LinkedActionLinks &entry : collection.actions) {
        if (entry.action == action) {
            links = &entry;
            break;
        }
    }
    if (!links)
        return std::nullopt;

    const auto candidatesFor = [links](const QString &code) {
        QList<const ActionLink *> found;
        for (const ActionLink &link : links->urls) {
            if (link.vkorg == code)
                found.append(&link);
        }
        return found;
    };
    // Example: organisation "X" with no entries falls back to "default". With no organisation,
    // "default" is searched first, and an empty result makes the second search repeat it.
    QList<const ActionLink *> candidates = candidatesFor(vkorg.value_or(kDefaultVkorg));
    if (candidates.isEmpty())
        candidates = candidatesFor(kDefaultVkorg);
    if (candidates.isEmpty())
        return std::nullopt;
    // Language must match exactly, case included. Otherwise the first candidate wins, so "fr"
    // against entries "de" and "en" yields the "de" address.
    for (const ActionLink *link : candidates) {
        if (link->language == language)
            return link->url;
    }
    return candidates.first()->url;
}

QString LinkService::languageOfLocale(const QString &localeName)
{
    // Keeps the text before the first underscore, or the whole name when there is none.
    return localeName.section(u'_', 0, 0).trimmed().toLower();
}

QString LinkService::currentLanguage()
{
    return languageOfLocale(Intl::currentLocale());
}

} // namespace kestrio
