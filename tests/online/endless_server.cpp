/*
 * Serves one client at a time from a single thread with plain sockets. The constructor opens the
 * listener and starts the thread; serve() accepts a connection and hands it to answer(), which
 * reads up to the blank line of the request and then writes chunks. Each poll waits at most 50 ms
 * before stop_ is looked at again, so the destructor can set it, join, and only then close the
 * listener. The counters are atomic because the owner reads them from another thread.
 */
#include "endless_server.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr long long kMostBytes = 256LL << 20;
constexpr auto kLongest = std::chrono::seconds(30);
} // namespace

EndlessServer::EndlessServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Port 0 lets the system choose, and getsockname tells which port it took. If a step fails,
    // port_ stays 0 and no thread starts, a state the destructor allows for.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

EndlessServer::~EndlessServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

QString EndlessServer::base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void EndlessServer::serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client);
        ::close(client);
        ++ended_;
    }
}

void EndlessServer::answer(int client) {
    // A small send buffer: what the client does not read stays here instead of in the system.
    const int buffer = 16384;
    ::setsockopt(client, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    std::string request;
    char in[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{client, POLLIN, 0};
        if (stop_ || ::poll(&p, 1, 50) < 0) return;
        // A hang-up is let through to recv, which then returns 0 and ends the wait for a request
        // that will not be completed.
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        const ssize_t n = ::recv(client, in, sizeof in, 0);
        if (n <= 0) return;
        request.append(in, size_t(n));
    }
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
    if (::send(client, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
    const std::string piece(16384, '#');
    char size[16];
    // 16384 is 4000 in hex, so the size line takes 6 bytes and a whole chunk 6 + 16384 + 2 =
    // 16392. sent_ counts this framing too.
    const int sizeLength = std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    const std::string chunk = std::string(size, size_t(sizeLength)) + piece + "\r\n";
    const auto until = std::chrono::steady_clock::now() + kLongest;
    while (!stop_ && sent_ < kMostBytes && std::chrono::steady_clock::now() < until) {
        size_t done = 0;
        while (done < chunk.size()) {
            pollfd p{client, POLLOUT, 0};
            if (stop_ || std::chrono::steady_clock::now() >= until) return;
            if (::poll(&p, 1, 50) <= 0) continue;
            if (p.revents & (POLLERR | POLLHUP)) return;
            // POLLOUT promises only some room. Without MSG_DONTWAIT the call could block until the
            // whole rest was queued, and stop_ would go unseen; done keeps the place after a
            // partial write.
            const ssize_t n =
                ::send(client, chunk.data() + done, chunk.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR) continue;
                return;
            }
            done += size_t(n);
            sent_ += n;
        }
    }
}
