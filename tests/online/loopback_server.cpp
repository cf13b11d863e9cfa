/*
 * Answers each connection once from a table of prepared routes. onReadyRead gathers the bytes of a
 * socket in buffers_ until headers and body are complete, records the request, and then picks the
 * route, or a 404 if there is none. Everything hangs on Qt signals, so nothing moves unless the
 * test lets events run. A request that is never answered is still recorded, but does not add to
 * bytesSent or closed.
 */
#include "loopback_server.h"

#include <QTcpSocket>

LoopbackServer::LoopbackServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackServer::onConnection);
}

QString LoopbackServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

void LoopbackServer::set(const QByteArray& path, int status, const QByteArray& body) {
    Route r;
    r.status = status;
    r.body = body;
    routes_[path] = r;
}

int LoopbackServer::count(const QByteArray& path) const {
    int n = 0;
    for (const auto& r : requests)
        if (r.path == path) ++n;
    return n;
}

void LoopbackServer::onConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackServer::onReadyRead(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    qint64 length = 0;
    QByteArray contentType;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        if (line.toLower().startsWith("content-type:")) contentType = line.mid(13).trimmed();
    }
    // A body may arrive in several reads; the 4 is the blank line's CR LF CR LF.
    if (buffer.size() < end + 4 + length) return;
    const QList<QByteArray> first = lines.first().trimmed().split(' ');
    Request request{first.value(0), first.value(1), buffer.mid(end + 4, length), contentType};
    // The local buffer refers into this table, so it must not be used from here on; the request
    // already holds its own copies.
    buffers_.remove(socket);
    requests.append(request);

    Route route;
    if (routes_.contains(request.path)) route = routes_[request.path];
    else route = Route{404, "not found", false, false};
    if (route.noAnswer) return;
    const QByteArray path = request.path;
    connect(socket, &QTcpSocket::bytesWritten, this, [this, path](qint64 n) { bytesSent[path] += n; });
    connect(socket, &QTcpSocket::disconnected, this, [this, path] { ++closed[path]; });
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
    if (!route.noLength) answer += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    if (route.stall) {
        // The length announced is still that of the full body and the connection stays open, so
        // the client goes on waiting for the rest.
        socket->write(answer + route.body.left(route.body.size() / 4));
        socket->flush();
        return;
    }
    socket->write(answer + route.body);
    socket->flush();
    // Closes only after the pending bytes are written; for a route without a length this close
    // marks the end of the body.
    socket->disconnectFromHost();
}
