/*
 * Keeps a log-in session in two parts that have to agree: the access identifier under didKey in
 * the secure store, and the user record in a JSON session file found through a locator function.
 * isLoggedIn and getDID first await checkSecureStorage. It reads the store once per object and, if
 * that read fails, clears the store and the session file, and it can set a permanent-error flag
 * that is never reset. login writes the identifier first and the file second, and removes the
 * identifier again if the file cannot be written. logout and discardUnreadableSession try to
 * remove both parts even when one removal fails. isLoggedIn needs the identifier and an existing
 * file.
 */
#include "login/repository/login_repository.h"

#include "api/notifier/api_notifier.h"
#include "api/provider/provider.h"
#include "platform/files/app_folders.h"
#include "platform/files/whole_file.h"
#include "platform/state/provider_ref.h"
#include "platform/storage/keychain_secure_store.h"
#include "platform/storage/secure_store.h"

#include <QDebug>
#include <QFileInfo>

namespace kestrio {

LoginRepository::LoginRepository(std::shared_ptr<ApiNotifier> apiNotifier,
                                 std::shared_ptr<SecureStore> secureStorage, SessionFileLocator sessionFile)
    : m_apiNotifier(std::move(apiNotifier))
    , m_secureStorage(std::move(secureStorage))
    , m_sessionFile(std::move(sessionFile))
{
    // An empty std::function, which is the default argument, is replaced here, so m_sessionFile
    // can always be called afterwards.
    if (!m_sessionFile)
        m_sessionFile = [] { return AppFolders::appDataFile(sessionFileName); };
}

QCoro::Task<void> LoginRepository::checkSecureStorage()
{
    // The check runs at most once per object. A successful read sets m_storageVerified, and so
    // does a finished repair even when it failed, so later calls return at once.
    if (m_storageVerified)
        co_return;
    // Only a failed read starts the repair. isLoggedIn handles an ok read with no value on its
    // own, so such a read passes here.
    const SecureStoreReadResult first = co_await m_secureStorage->read(didKey);
    if (first.ok()) {
        m_storageVerified = true;
        co_return;
    }
    qWarning() << "Protected storage cannot be read, clearing it:" << first.error->message;

    // One repair attempt, ended by its first failure; a user without
    // identifier cannot call the backend, so the session file goes with it.
    if (const std::optional<SecureStoreError> error = co_await m_secureStorage->removeAll()) {
        qWarning() << "Protected storage cannot be cleared:" << error->message;
        // m_permanentError is never cleared in this class, so isLoggedIn reports the storage error
        // for the rest of the object's life.
        m_permanentError = true;
    } else if (const std::optional<QString> path = m_sessionFile(); !path) {
        qWarning() << "Application-support folder not found";
        m_permanentError = true;
    } else if (const std::optional<QString> removeError = WholeFile::remove(*path)) {
        qWarning() << "Session file cannot be removed:" << *removeError;
        m_permanentError = true;
    }

    // The store is read again whether or not the clearing steps worked. A store that clears but
    // still cannot be read also ends in a permanent error.
    const SecureStoreReadResult second = co_await m_secureStorage->read(didKey);
    if (!second.ok()) {
        qWarning() << "Protected storage still cannot be read:" << second.error->message;
        m_permanentError = true;
    }
    m_storageVerified = true;
}

QCoro::Task<IsLoggedInResult> LoginRepository::isLoggedIn()
{
    co_await checkSecureStorage();
    // A permanent error returns before any file or store access: not logged in, with the error
    // flag set. StartupDecision turns that into storageError.
    if (m_permanentError)
        co_return IsLoggedInResult{false, true};
    const std::optional<QString> path = m_sessionFile();
    // A missing folder here means only "logged out", not a storage error.
    if (!path)
        co_return IsLoggedInResult{false, false};
    const SecureStoreReadResult did = co_await m_secureStorage->read(didKey);
    // A failed read and a read with no identifier both mean logged out. Only then is the file
    // checked, and only that it exists; its contents are parsed later by getUserData.
    if (!did.ok() || !did.value)
        co_return IsLoggedInResult{false, false};
    co_return IsLoggedInResult{QFileInfo::exists(*path), false};
}

QCoro::Task<std::optional<QString>> LoginRepository::getDID()
{
    co_await checkSecureStorage();
    const SecureStoreReadResult did = co_await m_secureStorage->read(didKey);
    // Read errors become none, so a caller cannot tell an absent identifier from an unreadable
    // one.
    co_return did.ok() ? did.value : std::nullopt;
}

QCoro::Task<StoredUserResult> LoginRepository::getUserData()
{
    StoredUserResult result;
    // There is no storage check here; only the session file is read.
    const std::optional<QString> path = m_sessionFile();
    if (!path) {
        result.error = QStringLiteral("application-support folder not found");
        co_return result;
    }
    const FileReadResult file = WholeFile::read(*path);
    if (!file.ok()) {
        // missing tells "no file" apart from a read error. Both leave userData empty, so ok() is
        // false.
        result.missing = file.missing;
        result.error = file.missing ? QStringLiteral("no session file") : file.error;
        co_return result;
    }
    // If parsing fails, userData stays empty and fromJsonText writes its message into
    // result.error.
    result.userData = UserData::fromJsonText(*file.data, &result.error);
    // For example, a file without demoUser parses to none and is returned as false, while a stored
    // true stays true.
    if (result.userData && !result.userData->demoUser)
        result.userData->demoUser = false;
    co_return result;
}

QCoro::Task<std::optional<QString>> LoginRepository::saveUserData(UserData user)
{
    const QByteArray text = user.toJsonText();
    const std::optional<QString> path = m_sessionFile();
    if (!path)
        co_return QStringLiteral("application-support folder not found");
    // A file that cannot be read is kept for a look before it is replaced.
    const FileReadResult old = WholeFile::read(*path);
    // The old file is kept aside only when it exists and either cannot be read or does not parse.
    // A missing file or a valid old record is simply overwritten. If keepAside gives no path,
    // nothing is logged and the write still goes ahead.
    if (!old.missing && (!old.ok() || !UserData::fromJsonText(*old.data))) {
        if (const std::optional<QString> aside = WholeFile::keepAside(*path))
            qWarning() << "Unreadable session file kept as" << *aside;
    }
    co_return WholeFile::write(*path, text);
}

QCoro::Task<LoginOutcome> LoginRepository::login(QString customerNumber, QString email, QString password)
{
    // The local copy keeps the notifier alive across the awaits below.
    const std::shared_ptr<ApiNotifier> apiNotifier = m_apiNotifier;
    const LoginResult result =
        co_await apiNotifier->login(std::move(customerNumber), std::move(email), std::move(password));
    // A call that succeeds but carries no data is reported as unknown, since it has no identifier
    // to store.
    if (!result.success || !result.data)
        co_return LoginOutcome::failure(result.success ? ApiErrorType::unknown : result.errorType);

    if (const std::optional<SecureStoreError> error =
            co_await m_secureStorage->write(didKey, result.data->DID)) {
        qWarning() << "Access identifier cannot be stored:" << error->message;
        // The remove's own result is ignored; the failure is reported either way.
        co_await m_secureStorage->remove(didKey);
        co_return LoginOutcome::failure(ApiErrorType::unknown);
    }
    // demoMode is read after the log-in call returns, so the stored user records the notifier's
    // mode at that moment.
    const UserData user = mapApiResponse(*result.data, apiNotifier->demoMode());
    // The identifier is written first and the file second. If the file fails, the identifier is
    // removed, so isLoggedIn, which needs both, does not report a session.
    if (const std::optional<QString> error = co_await saveUserData(user)) {
        qWarning() << "Session file cannot be written:" << *error;
        if (const std::optional<SecureStoreError> removeError = co_await m_secureStorage->remove(didKey))
            qWarning() << "Access identifier cannot be removed again:" << removeError->message;
        co_return LoginOutcome::failure(ApiErrorType::unknown);
    }
    co_return LoginOutcome::success(user);
}

QCoro::Task<std::optional<QString>> LoginRepository::logout()
{
    // Both are removed even when one fails: a session file left behind would log the
    // user in again at the next start.
    std::optional<QString> failure;
    if (const std::optional<SecureStoreError> error = co_await m_secureStorage->remove(didKey))
        failure = u"access identifier cannot be removed: " % error->message;
    // The file removal runs even when removing the identifier failed.
    const std::optional<QString> path = m_sessionFile();
    std::optional<QString> fileError =
        path ? WholeFile::remove(*path)
             : std::optional<QString>(QStringLiteral("application-support folder not found"));
    // When both removals fail, only the identifier message is returned and the file error is
    // dropped.
    co_return failure ? failure : fileError;
}

QCoro::Task<void> LoginRepository::discardUnreadableSession()
{
    if (const std::optional<QString> path = m_sessionFile()) {
        // A missing file needs nothing. When keepAside gives no path, the file is removed
        // outright, so the next start does not find it.
        if (QFileInfo::exists(*path) && !WholeFile::keepAside(*path)) {
            if (const std::optional<QString> error = WholeFile::remove(*path))
                qWarning() << "Session file cannot be removed:" << *error;
        }
    }
    // The identifier is removed even when no file path can be found. Failures are only logged,
    // because this method returns nothing.
    if (const std::optional<SecureStoreError> error = co_await m_secureStorage->remove(didKey))
        qWarning() << "Access identifier cannot be removed:" << error->message;
}

UserData LoginRepository::mapApiResponse(const LoginData &data, bool demoMode)
{
    // For example, an answer with two roles and no organisation gives two Role entries, no
    // organisation, prohibitOrder false and the demoMode passed in.
    UserData user;
    user.email = data.userEmail;
    user.customerNumber = data.customerNumber;
    user.customerName = data.customerName;
    if (data.organisation) {
        Organisation organisation;
        organisation.name = data.organisation->name;
        QList<ShipToParty> parties;
        parties.reserve(data.organisation->shipToParties.size());
        // Ship-to parties are copied field by field and keep their order.
        for (const api::ShipToParty &party : data.organisation->shipToParties) {
            parties.append(ShipToParty{party.name1, party.name2, party.street, party.houseNumber,
                                       party.postCode, party.city, party.shipTo});
        }
        organisation.shipToParties = std::move(parties);
        user.organisation = std::move(organisation);
    }
    QList<Role> roles;
    roles.reserve(data.roles.size());
    for (const api::Role &role : data.roles)
        roles.append(Role{role.name});
    user.roles = std::move(roles);
    user.prohibitOrder = false;
    user.demoUser = demoMode;
    user.selectedShipToParties = QStringList();
    return user;
}

// Reads the notifier from the providers once and gives the keychain store only didKey. No locator
// is passed, so the session file is the default one in the application-support folder.
const Provider<std::shared_ptr<LoginRepository>>
    loginRepositoryProvider(QStringLiteral("loginRepositoryProvider"), [](ProviderRef &ref) {
        return std::make_shared<LoginRepository>(
            ref.read(apiNotifierProvider),
            std::make_shared<KeychainSecureStore>(QStringList{LoginRepository::didKey}));
    });

} // namespace kestrio
