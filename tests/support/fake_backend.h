#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

class QTcpSocket;

// A stand-in for the ordering backend on 127.0.0.1: records every request it
// receives and answers each path as configured (any status, any body, or
// nothing at all).
class FakeBackend : public QAbstractHttpServer {
    Q_OBJECT

public:
    struct ReceivedRequest {
        QString method;
        QString path;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // The first header of that name (case-insensitive), or empty.
        [[nodiscard]] QByteArray header(QByteArrayView name) const;
        [[nodiscard]] bool hasHeader(QByteArrayView name) const;
    };

    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Accept the request and never answer (for receive time-outs).
        bool silent = false;

        [[nodiscard]] static Answer json(QByteArray body, int status = 200);
        [[nodiscard]] static Answer withStatus(int status, QByteArray body = {});
        [[nodiscard]] static Answer silence();
        // A redirect to another location.
        [[nodiscard]] static Answer redirect(int status, const QByteArray &location);
    };

    static constexpr char loginPath[] = "/o/EOrder-portlet/login.mob";
    static constexpr char barcodesPath[] = "/o/EOrder-portlet/barcodes.mob";
    static constexpr char changeBarcodePath[] = "/o/EOrder-portlet/change_barcode.mob";
    static constexpr char createPath[] = "/o/EOrder-portlet/create.mob";
    static constexpr char qelvodocsPath[] = "/o/EOrder-portlet/qelvodocs.mob";
    static constexpr char qelvodocsBatchPath[] = "/o/EOrder-portlet/qelvodocs_batch.mob";
    static constexpr char documentPath[] = "/o/EOrder-portlet/document.mob";

    explicit FakeBackend(QObject *parent = nullptr);

    // Listens on 127.0.0.1 at a free port; false when that failed.
    bool start();
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] QUrl url(const QString &path) const;

    // A port on 127.0.0.1 where nobody listens (for refused connections).
    [[nodiscard]] static quint16 closedPort();

    // A successful, well-formed answer for each of the seven operations.
    void useDefaultAnswers();
    void setAnswer(const QString &path, Answer answer);
    // Paths without an answer of their own get this one (404 unless set).
    void setFallbackAnswer(Answer answer);

    [[nodiscard]] const QList<ReceivedRequest> &requests() const { return m_requests; }
    [[nodiscard]] QList<ReceivedRequest> requestsTo(const QString &path) const;
    [[nodiscard]] ReceivedRequest lastRequest() const;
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
