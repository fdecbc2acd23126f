/*
 * Serves one HTTP request on each loopback connection and hands it to the route given at
 * construction. Bytes gather per socket until they parse as a whole request, which is then
 * answered, cut short or left hanging, as the response's delivery says. Everything runs on Qt
 * signals, and a connection's entry lives until its socket disconnects.
 */
#include "standin/HttpServer.h"

#include <QTcpSocket>
#include <algorithm>

#include "platform/data/Encoding.h"
#include "platform/data/Strings.h"
#include "standin/Listener.h"
#include "standin/World.h"

namespace standin {
namespace {

// 4 MiB, for the head and body together as well as for the length that a client announces.
constexpr qsizetype kLargestRequest = 4 << 20;

enum class Progress { kIncomplete, kMalformed, kComplete };

// Parses from the first byte each time more arrives, and fills the request only when it is
// complete, so an incomplete try leaves nothing behind.
Progress parseRequest(const QByteArray& bytes, HttpRequest& request) {
  if (bytes.size() > kLargestRequest) return Progress::kMalformed;
  const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
  if (headEnd < 0) return Progress::kIncomplete;

  const std::vector<std::string> lines = split(bytes.left(headEnd).toStdString(), "\r\n");
  const std::vector<std::string> words = split(lines.front(), " ");
  if (words.size() != 3 || !words[1].starts_with('/') || !words[2].starts_with("HTTP/")) return Progress::kMalformed;

  constexpr std::string_view kLengthField = "content-length:";
  double length = 0;
  for (const std::string& line : lines) {
    // A length that is no number becomes -1, which the range check below turns into a malformed
    // request; with no such field the body is empty.
    if (toLower(line).starts_with(kLengthField)) length = parseNumber(line.substr(kLengthField.size())).value_or(-1);
  }
  if (!(length >= 0 && length <= kLargestRequest)) return Progress::kMalformed;
  const QByteArray body = bytes.mid(headEnd + 4, static_cast<qsizetype>(length));
  if (body.size() < static_cast<qsizetype>(length)) return Progress::kIncomplete;

  // The path is split off before it is decoded, so an encoded question mark (%3F) stays part of
  // the path.
  const size_t mark = words[1].find('?');
  request.path = percentDecode(words[1].substr(0, mark));
  request.query = mark == std::string::npos ? "" : words[1].substr(mark + 1);
  request.body = body.toStdString();
  return Progress::kComplete;
}

}  // namespace

HttpServer::HttpServer(int preferredPort, Route route) : route_(std::move(route)) {
  listenOnLoopback(server_, preferredPort);
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

// Cuts the sockets' signals first, so that none of them calls back into this object while its
// members are being destroyed.
HttpServer::~HttpServer() {
  for (const auto& [socket, connection] : connections_) socket->disconnect(&server_);
}

int HttpServer::hangingRequests() const {
  return std::count_if(connections_.begin(), connections_.end(), [](const auto& open) { return open.second.hanging; });
}

void HttpServer::accept() {
  // One signal may stand for several waiting connections, so the queue is emptied each time.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    connections_[socket];
    QObject::connect(socket, &QTcpSocket::readyRead, &server_, [this, socket] { read(*socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, &server_, [this, socket] {
      connections_.erase(socket);
      socket->disconnect(&server_);
      socket->deleteLater();
    });
  }
}

void HttpServer::read(QTcpSocket& socket) {
  Connection& connection = connections_[&socket];
  // Read even after the answer, so that late bytes do not pile up in the socket; they are then
  // dropped.
  const QByteArray arrived = socket.readAll();
  if (connection.answered) return;
  connection.received += arrived;

  HttpRequest request;
  const Progress progress = parseRequest(connection.received, request);
  if (progress == Progress::kIncomplete) return;
  connection.answered = true;
  if (progress == Progress::kMalformed) {
    logLine("malformed HTTP request");
    return respond(socket, {.status = 400, .body = "Bad request"});
  }
  const HttpResponse response = route_(request);
  connection.hanging = response.delivery == HttpResponse::Delivery::kNever;
  // Closing the socket may erase its entry at once, so the connection must not be touched after
  // respond.
  if (!connection.hanging) respond(socket, response);
}

// A body of 10 bytes that is to break off is announced as 11, and the connection closes after the
// tenth.
void HttpServer::respond(QTcpSocket& socket, const HttpResponse& response) {
  // A client repeats a request whose connection closes in silence, so a drop promises a byte that never comes.
  const size_t promised = response.body.size() + (response.delivery == HttpResponse::Delivery::kBrokenOff ? 1 : 0);
  socket.write(QByteArray::fromStdString(concat("HTTP/1.1 ", response.status, response.status == 200 ? " OK" : " Error",
                                                "\r\nContent-Type: ", response.contentType, "\r\nContent-Length: ",
                                                promised, "\r\nConnection: close\r\n\r\n", response.body)));
  socket.flush();
  socket.disconnectFromHost();
}

}  // namespace standin
