#pragma once
// An HTTP server on 127.0.0.1 (random port) that answers every request with 200 and a chunked body
// that never ends, written from a thread of its own as fast as the client takes it in. It counts
// the body bytes the connection took: a client that stops reading holds the writes, since the
// server's send buffer is small. It stops after 256 MB or 30 s of one answer, or when it goes.
#include <QString>

#include <atomic>
#include <thread>

class EndlessServer {
  public:
    EndlessServer();
    ~EndlessServer();
    EndlessServer(const EndlessServer&) = delete;
    EndlessServer& operator=(const EndlessServer&) = delete;

    // "http://127.0.0.1:<port>"
    QString base() const;
    // Body bytes handed to the connections so far, and how many answers have ended.
    long long sent() const { return sent_; }
    int ended() const { return ended_; }

  private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<long long> sent_{0};
    std::atomic<int> ended_{0};
    std::thread thread_;
};
