/*
 * Runs the HTTP client and the TCP socket against a small server on the loopback address, inside
 * the test's own process. The server answers from Qt events, so a test must drive the loop before
 * anything arrives. Callbacks write into locals captured by reference, which are compared only
 * after the loop has settled.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/io/Http.h"
#include "platform/io/TcpSocket.h"

namespace {

// Answers whatever ends in `lastBytes` with `answer`, then closes the connection.
class Peer {
 public:
  Peer(std::string lastBytes, std::string answer) {
    server_.listen(QHostAddress::LocalHost);
    // The handlers outlive the constructor, so they copy its two strings; the counters are reached
    // through this.
    QObject::connect(&server_, &QTcpServer::newConnection, [=, this] {
      ++connections;
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [=, this] {
        received += socket->readAll().toStdString();
        // A request may arrive in pieces, so the end is looked for in everything received so far.
        if (!received.ends_with(lastBytes)) return;
        socket->write(answer.c_str());
        // Bytes still buffered are sent before the close. With an empty answer the client sees a
        // connection that ends without a status.
        socket->disconnectFromHost();
      });
    });
  }

  int port() const { return server_.serverPort(); }
  std::string url() const { return concat("http://127.0.0.1:", port(), "/p?ticket=secret"); }

  int connections = 0;
  std::string received;

 private:
  QTcpServer server_;
};

Http::Response postTo(const std::string& url) {
  // The preset error remains if the callback never runs, so a lost answer shows up as a failure.
  Http::Response result{.error = "never finished"};
  Http::postForm(Loop::forever(), url, {{"args", "1&2"}}, [&](const Http::Response& response) { result = response; });
  Loop::settle();
  return result;
}

}  // namespace

TEST(Http, PostsAFormAndTellsFailuresApart) {
  const struct {
    const char* answer;
    int status;
    bool ok;
  } cases[] = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200, true},
               {"HTTP/1.1 404 No\r\nContent-Length: 2\r\n\r\nhi", 404, false},
               {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi", 200, false},
               {"", 0, false}};
  for (const auto& [answer, status, ok] : cases) {
    // The & inside the value has to travel as %26, which turns 1&2 into 1%262; a body encoded
    // otherwise gets no answer.
    const Peer peer("\r\n\r\nargs=1%262", answer);
    const Http::Response response = postTo(peer.url());
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.ok(), ok) << response.error;
    EXPECT_FALSE(contains(response.error, "secret"));
    EXPECT_TRUE(!ok || response.text() == "hi");
    // One occurrence splits the text into two pieces; a repeated request would make three.
    EXPECT_EQ(split(peer.received, "POST /p").size(), 2) << "sent more than once: " << answer;
  }
  EXPECT_EQ(postTo("file:///etc/passwd").error, "not an HTTP address");
}

TEST(Http, ReportsProgressAndEndsWithItsOwner) {
  const Peer peer("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"), silent("never", "");
  const auto closed = make<Object>();
  std::string seen;
  const auto done = [&](const Http::Response& response) { seen += response.text(); };
  Http::get(*closed, silent.url(), done);
  Http::get(Loop::forever(), peer.url(), done,
            [&](int64_t got, int64_t total) { seen += concat(got, "/", total, " "); });
  closed->dispose();
  Loop::settle();
  EXPECT_EQ(seen, "2/2 hi");
}

TEST(TcpSocket, TellsADropFromAFailedAttempt) {
  const auto socket = make<TcpSocket>();
  std::string seen;
  socket->on(TcpSocket::kConnect, [&] { socket->write(asBytes("ping")); });
  socket->on(TcpSocket::kData, [&](const Bytes& bytes) { seen += toText(bytes); });
  socket->on(TcpSocket::kClose, [&] { seen += " closed"; });
  socket->on(TcpSocket::kError, [&] { seen += " failed"; });

  int port = 0;
  {
    // The peer lives only in this block, so its port no longer listens when the socket connects
    // again below.
    const Peer peer("ping", "pong");
    port = peer.port();
    socket->connect("127.0.0.1", port);
    EXPECT_FALSE(socket->write(asBytes("too early")));
    while (!seen.ends_with("closed")) {
      QCoreApplication::processEvents();
      Loop::settle();
    }
  }
  EXPECT_FALSE(socket->connected());
  socket->connect("127.0.0.1", port);
  socket->connect("127.0.0.1", port);  // The first attempt is dropped without a word.
  Loop::settle();
  // Two connect calls but one " failed": the replaced attempt reports neither an error nor a
  // close.
  EXPECT_EQ(seen, "pong closed failed");
}
