#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

class QTcpSocket;

namespace kestrio::test {

// A stand-in for the CRM's objects interface on 127.0.0.1: records every
// request (method, path, query, headers, body) and answers each path as
// configured: any status, any body, or nothing at all.
class FakeCrm : public QAbstractHttpServer {
    Q_OBJECT

public:
    struct ReceivedRequest {
        QByteArray method;
        QString path;
        QString query;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // The first header of that name (case-insensitive), or empty.
        [[nodiscard]] QByteArray header(QByteArrayView name) const;
        // How often a header of that name came (case-insensitive).
        [[nodiscard]] int headerCount(QByteArrayView name) const;
        // The header names in lower case, as received.
        [[nodiscard]] QList<QByteArray> headerNames() const;
    };

    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Accept the request and never answer.
        bool silent = false;

        [[nodiscard]] static Answer json(QByteArray body, int status = 200);
        [[nodiscard]] static Answer withStatus(int status, QByteArray body = {});
        [[nodiscard]] static Answer silence();
        [[nodiscard]] static Answer redirect(int status, const QByteArray &location);
    };

    static constexpr char searchPath[] = "/crm/v3/objects/contacts/search";
    static constexpr char dealsPath[] = "/crm/v3/objects/deals";

    explicit FakeCrm(QObject *parent = nullptr);

    // Listens on 127.0.0.1 at a free port; false when that failed.
    bool start();
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QUrl baseUrl() const;

    // A port on 127.0.0.1 where nobody listens (for refused connections).
    [[nodiscard]] static quint16 closedPort();

    // A search answer with these contact ids and total, and a well-formed created deal.
    [[nodiscard]] static QByteArray searchAnswer(const QStringList &contactIds, qint64 total);
    [[nodiscard]] static QByteArray dealAnswer(const QString &dealId = QStringLiteral("9001"));
    // The search finds contact "1501"; the deal is created.
    void useDefaultAnswers();

    void setAnswer(const QString &path, Answer answer);
    // Paths without an answer of their own get this one (404 unless set).
    void setFallbackAnswer(Answer answer);

    [[nodiscard]] const QList<ReceivedRequest> &requests() const { return m_requests; }
    [[nodiscard]] QList<ReceivedRequest> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void requestReceived(const QString &path);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 m_port = 0;
    QHash<QString, Answer> m_answers;
    Answer m_fallback = Answer::withStatus(404);
    QList<ReceivedRequest> m_requests;
};

} // namespace kestrio::test
