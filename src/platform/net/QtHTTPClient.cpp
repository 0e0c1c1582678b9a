#include "platform/net/QtHTTPClient.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QUrl>

namespace platform::net {

namespace {

// The reply's errors that only say the status was 4xx or 5xx: the response itself arrived whole.
bool isStatusError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

// Calls a copy, so that the handler may clear the one it was called through.
template <class F, class... A>
void call(const F& handler, A&&... args)
{
    if (handler) {
        F copy = handler;
        copy(std::forward<A>(args)...);
    }
}

// The state one reply shares with its signal handlers.
struct ReplyState {
    QPointer<QNetworkReply> reply;
    HTTPHandlers handlers;
    bool opened = false;
    bool headSent = false;
    bool done = false;
    bool certificateRefused = false;
    bool clientSetEncoding = false;

    bool live() const { return !done && reply; }

    void open()
    {
        if (opened)
            return;
        opened = true;
        call(handlers.opened);
    }

    void sendHead()
    {
        if (headSent || !live())
            return;
        headSent = true;
        HTTPResponseHead head;
        QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        head.status = status.isValid() ? status.toInt() : 0;
        for (const auto& [name, value] : reply->rawHeaderPairs())
            head.headers.emplace_back(name.toStdString(), value.toStdString());
        head.url = reply->url().toString(QUrl::FullyEncoded).toStdString();
        QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A body that the manager inflates has another length than the header says.
        bool inflated = !clientSetEncoding && reply->hasRawHeader("Content-Encoding");
        if (length.isValid() && !inflated)
            head.bodyLength = static_cast<double>(length.toLongLong());
        call(handlers.head, head);
    }

    void readBody()
    {
        if (!live())
            return;
        sendHead();
        while (live() && reply->bytesAvailable() > 0) {
            QByteArray chunk = reply->read(64 * 1024);
            if (chunk.isEmpty())
                break;
            call(handlers.body, reinterpret_cast<const std::uint8_t*>(chunk.constData()),
                static_cast<std::size_t>(chunk.size()));
        }
    }

    void finish()
    {
        if (!live())
            return;
        open();
        QNetworkReply::NetworkError error = reply->error();
        bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (error == QNetworkReply::NoError || (answered && isStatusError(error))) {
            readBody();
            if (!live())
                return;
            done = true;
            call(handlers.finished);
            return;
        }
        done = true;
        HTTPFailure failure;
        failure.kind = certificateRefused ? HTTPFailure::Kind::SECURITY : HTTPFailure::Kind::IO;
        failure.detail = reply->errorString().toStdString();
        call(handlers.failed, failure);
    }
};

class QtExchange : public IHTTPExchange {
public:
    explicit QtExchange(std::shared_ptr<ReplyState> state) : m_state(std::move(state)) {}
    ~QtExchange() override { detach(); }

    void abort() override
    {
        m_state->handlers = {};
        m_state->done = true;
        if (QNetworkReply* reply = m_state->reply) {
            // Only our own handlers: the reply's inner connections carry the abort to the socket.
            QObject::disconnect(reply, nullptr, reply, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }

    void detach() override { m_state->handlers = {}; }

private:
    std::shared_ptr<ReplyState> m_state;
};

}  // namespace

struct QtHTTPClient::Impl {
    QPointer<QNetworkAccessManager> manager;
};

QtHTTPClient::QtHTTPClient() : m_impl(std::make_unique<Impl>())
{
    auto* app = QCoreApplication::instance();
    if (!app)
        throw Error("QtHTTPClient: no Qt application object exists");
    m_impl->manager = new QNetworkAccessManager(app);
    m_impl->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QtHTTPClient::~QtHTTPClient()
{
    delete m_impl->manager.data();
}

std::shared_ptr<IHTTPExchange> QtHTTPClient::start(const HTTPRequestData& request, HTTPHandlers handlers)
{
    QNetworkAccessManager* manager = m_impl->manager;
    if (!manager)
        throw Error("QtHTTPClient: the Qt application object is gone");

    QUrl url = QUrl(QString::fromStdString(request.url), QUrl::TolerantMode);
    if (!url.isValid())
        throw Error("Malformed URL: " + request.url);
    QNetworkRequest qrequest(url);
    qrequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    auto state = std::make_shared<ReplyState>();
    for (const auto& [name, value] : request.headers) {
        qrequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        if (QByteArray::fromStdString(name).compare("accept-encoding", Qt::CaseInsensitive) == 0)
            state->clientSetEncoding = true;
    }

    QByteArray method = QByteArray::fromStdString(request.method);
    QByteArray body(reinterpret_cast<const char*>(request.body.data()), static_cast<qsizetype>(request.body.size()));
    QNetworkReply* reply = nullptr;
    if (method == "GET" && body.isEmpty())
        reply = manager->get(qrequest);
    else if (method == "POST")
        reply = manager->post(qrequest, body);
    else
        reply = manager->sendCustomRequest(qrequest, method, body);

    state->reply = reply;
    state->handlers = std::move(handlers);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [state](qint64 sent, qint64 total) {
        if (!state->live() || total <= 0 || state->headSent)
            return;
        state->open();
        if (state->live())
            call(state->handlers.sent, static_cast<double>(sent), static_cast<double>(total));
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [state] {
        if (!state->live() || !state->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        state->open();
        state->sendHead();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [state] {
        if (!state->live())
            return;
        state->open();
        state->readBody();
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [state](const QList<QSslError>&) {
        state->certificateRefused = true;
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [state] {
        state->finish();
        if (state->reply)
            state->reply->deleteLater();
    });
    // "opened" goes out on the next turn, before anything the reply reports.
    QMetaObject::invokeMethod(reply, [state] {
        if (state->live())
            state->open();
    }, Qt::QueuedConnection);
    return std::make_shared<QtExchange>(state);
}

}  // namespace platform::net
