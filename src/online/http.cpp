#include "online/http.h"

#include "platform/helper_threads.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>

#include <utility>

namespace Online {

namespace {
bool g_allowPlainLoopback = false;

std::unique_ptr<Http>& installed() {
    static std::unique_ptr<Http> http;
    return http;
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}
} // namespace

// ---- Http_Request ---------------------------------------------------------------------------------

Http_Request::Http_Request(QNetworkReply* reply) : reply_(reply) {}

Http_Request::~Http_Request() {
    if (reply_) {
        reply_->disconnect();
        if (!reply_->isFinished()) reply_->abort();
        reply_->deleteLater();
    }
}

bool Http_Request::Is_Complete() const { return !reply_ || reply_->isFinished(); }

int Http_Request::Status() const {
    if (!reply_ || !reply_->isFinished()) return 0;
    return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QByteArray Http_Request::Body() {
    if (tooLarge_) return {};
    if (!bodyTaken_ && reply_ && reply_->isFinished()) {
        body_ = reply_->readAll();
        bodyTaken_ = true;
    }
    return body_;
}

bool Http_Request::Transport_Failed() const { return !reply_ || (reply_->isFinished() && Status() == 0); }

bool Http_Request::Cut_Off() const {
    // The network layer's errors lie below 100; HTTP statuses and content errors come above.
    return reply_ && reply_->isFinished() && reply_->error() != QNetworkReply::NoError && reply_->error() < 100;
}

void Http_Request::Abort() {
    if (reply_ && !reply_->isFinished()) reply_->abort();
}

void Http_Request::Set_Body_Limit(qint64 maxBytes) {
    limit_ = maxBytes;
    if (!reply_ || maxBytes < 0) return;
    // The reply keeps the body unread until the end: what it holds is what has arrived. It stops
    // reading from the network one byte past the limit, so no more is ever held.
    reply_->setReadBufferSize(maxBytes + 1);
    // A request with a body (a POST) starts its transfer only once events run, and the size given
    // before that never reaches the transfer, which then reads without bound. Given again from
    // the event queue, behind that start, it is in force before the first byte of the answer.
    QMetaObject::invokeMethod(
        reply_, [reply = reply_, maxBytes] { reply->setReadBufferSize(maxBytes + 1); }, Qt::QueuedConnection);
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, reply_, [this] { checkBodyLimit(); });
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { checkBodyLimit(); });
    checkBodyLimit();
}

void Http_Request::checkBodyLimit() {
    if (!reply_ || limit_ < 0 || tooLarge_) return;
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    if ((announced.isValid() && announced.toLongLong() > limit_) || reply_->bytesAvailable() > limit_) {
        tooLarge_ = true;
        if (!reply_->isFinished()) reply_->abort();
    }
}

// ---- address rule -----------------------------------------------------------------------------------

bool Is_Allowed_Address(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return scheme == QLatin1String("http") && g_allowPlainLoopback && isLoopbackHost(url.host());
}

void Set_Allow_Plain_Loopback(bool allow) { g_allowPlainLoopback = allow; }

// ---- the installed Http -----------------------------------------------------------------------------

void Prepare_Secure_Connections(std::function<void()> then) {
    // Qt loads its TLS backend once, under its own lock; a request made meanwhile waits for it.
    const auto load = [] { (void)QSslConfiguration::defaultConfiguration(); };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        load();
        if (then) then();
        return;
    }
    QThread* loader = QThread::create(load);
    QObject::connect(loader, &QThread::finished, app, [loader, then] {
        loader->deleteLater();
        if (then) then();
    });
    loader->start();
    // A thread the system refused neither runs nor finishes: the backend is loaded here instead.
    if (!loader->isRunning() && !loader->isFinished()) {
        delete loader;
        load();
        if (then) then();
    }
}

Http& Current_Http() {
    auto& http = installed();
    if (!http) http = std::make_unique<Qt_Http>();
    return *http;
}

std::unique_ptr<Http_Request> Send_Request(const QByteArray& verb, const QString& url, const QByteArray& body,
                                           const Header_List& headers, int receiveTimeoutMs) {
    QNetworkReply* reply = Current_Http().Send(verb, url, body, headers, receiveTimeoutMs, true);
    if (!reply) return nullptr;
    return std::make_unique<Http_Request>(reply);
}

// ---- Qt_Http ----------------------------------------------------------------------------------------

Qt_Http::Qt_Http() : manager_(new QNetworkAccessManager) {
    manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

Qt_Http::~Qt_Http() { delete manager_; }

QNetworkReply* Qt_Http::Send(const QByteArray& verb, const QString& url, const QByteArray& body,
                             const Header_List& headers, int receiveTimeoutMs, bool freshCopy) {
    const QUrl address(url, QUrl::StrictMode);
    if (!Is_Allowed_Address(address)) return nullptr;
    // The system's proxy settings are read on a thread of their own, and where the system refuses
    // that thread its library can crash: with threads short, requests go straight to the server.
    if (platform::threadsAreShort()) QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkRequest request(address);
    if (address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        // Certificate and host-name checks stay as Qt sets them (verify peer); only old protocols go.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(ssl);
    }
    if (receiveTimeoutMs > 0) request.setTransferTimeout(receiveTimeoutMs);
    if (freshCopy) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setRawHeader("Cache-Control", "no-cache");
    }
    for (const auto& h : headers) request.setRawHeader(h.first, h.second);
    if (verb == "GET") return manager_->get(request);
    if (verb == "POST") return manager_->post(request, body);
    return manager_->sendCustomRequest(request, verb, body);
}

} // namespace Online
