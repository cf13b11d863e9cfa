#pragma once
// A tiny HTTP server on 127.0.0.1 (random port) for the on-line tests: canned answers by path,
// every request recorded. It runs on the test's thread and serves while the code under test lets
// events run. A route can stall (headers and part of the body, then silence) or never answer.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

class LoopbackServer : public QObject {
  public:
    struct Route {
        int status = 200;
        QByteArray body;
        bool stall = false;     // send the headers and the first bytes, then nothing more
        bool noAnswer = false;  // read the request and never answer
        bool noLength = false;  // no Content-Length: the body ends when the connection closes
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray body;
        QByteArray contentType;
    };

    LoopbackServer();
    // "http://127.0.0.1:<port>"
    QString base() const;
    void set(const QByteArray& path, int status, const QByteArray& body);
    void set(const QByteArray& path, const Route& route) { routes_[path] = route; }
    QList<Request> requests;
    int count(const QByteArray& path) const;
    // Body and header bytes handed to the connection for each path, counted until the client
    // hung up; and how many connections of that path have ended.
    QHash<QByteArray, qint64> bytesSent;
    QHash<QByteArray, int> closed;

  private:
    void onConnection();
    void onReadyRead(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QByteArray, Route> routes_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};
