#pragma once
// The program's web access: every request to the maker's web server goes through one Http object
// over QNetworkAccessManager on the UI thread. Answers arrive through the event loop, so callers
// either poll Http_Request::Is_Complete between short waits that let events run, or connect to the
// reply's signals. Secure addresses only: https with the normal certificate checks (verification
// is never switched off); plain http is refused unless loopback access was allowed (tests use a
// server on 127.0.0.1).
#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace Online {

using Header_List = QList<QPair<QByteArray, QByteArray>>;

// One request sent: completion, status and body, polled without blocking.
class Http_Request {
  public:
    explicit Http_Request(QNetworkReply* reply);
    ~Http_Request(); // aborts a request still running
    Http_Request(const Http_Request&) = delete;
    Http_Request& operator=(const Http_Request&) = delete;

    // True once the whole answer (or a failure) is in; never waits.
    bool Is_Complete() const;
    // HTTP status of a complete answer; 0 when no answer arrived (connection failure, abort).
    int Status() const;
    // The body of a complete answer (also of an error status).
    QByteArray Body();
    // True when the request failed before any HTTP answer arrived.
    bool Transport_Failed() const;
    // True when the transfer broke off on the network (timed out, cut or aborted) after the answer
    // had begun: its body is not whole.
    bool Cut_Off() const;
    void Abort();

    // Ends the transfer at once when the server announces, or has sent, more body bytes than this;
    // the body is then never held whole. Body_Too_Large tells afterwards.
    void Set_Body_Limit(qint64 maxBytes);
    bool Body_Too_Large() const { return tooLarge_; }

  private:
    void checkBodyLimit();

    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    bool bodyTaken_ = false;
    qint64 limit_ = -1;
    bool tooLarge_ = false;
};

class Http {
  public:
    virtual ~Http() = default;
    // Sends a request (verb "GET" or "POST"). nullptr when the address is refused or cannot be
    // sent. receiveTimeoutMs ends a transfer that stays silent that long. freshCopy asks caches and
    // proxies for a fresh copy.
    virtual QNetworkReply* Send(const QByteArray& verb, const QString& url, const QByteArray& body,
                                const Header_List& headers, int receiveTimeoutMs, bool freshCopy) = 0;
};

// The address rule: https always; http only to a loopback host and only while allowed.
bool Is_Allowed_Address(const QUrl& url);
// Allows plain http to 127.0.0.1, ::1 and localhost (test servers). Off by default.
void Set_Allow_Plain_Loopback(bool allow);

// Loads the secure-connection support (the TLS library) on a helper thread, then runs `then` on the
// UI thread, so an https request sent from there finds it ready instead of waiting on the UI thread
// while the library loads. Loading again costs nothing.
void Prepare_Secure_Connections(std::function<void()> then);

// The Http used by the program: the QNetworkAccessManager-based one, made at first use.
Http& Current_Http();

// Convenience: a request through Current_Http, wrapped for polling; nullptr when not sent.
std::unique_ptr<Http_Request> Send_Request(const QByteArray& verb, const QString& url,
                                           const QByteArray& body = {}, const Header_List& headers = {},
                                           int receiveTimeoutMs = 15000);

// The QNetworkAccessManager-based Http.
class Qt_Http : public Http {
  public:
    Qt_Http();
    ~Qt_Http() override;
    QNetworkReply* Send(const QByteArray& verb, const QString& url, const QByteArray& body,
                        const Header_List& headers, int receiveTimeoutMs, bool freshCopy) override;

  private:
    QNetworkAccessManager* manager_;
};

} // namespace Online
