// Just enough HTTP for the stand-in: one request to a connection.
#pragma once

#include <QTcpServer>
#include <functional>
#include <map>
#include <string>

namespace standin {

struct HttpRequest {
  std::string path;  // Percent-decoded.
  std::string query;
  std::string body;
};

struct HttpResponse {
  // kBrokenOff closes before the promised length is reached; kNever sends nothing and leaves the
  // connection open until the client ends it.
  enum class Delivery { kWhole, kBrokenOff, kNever };

  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  Delivery delivery = Delivery::kWhole;
};

class HttpServer {
 public:
  using Route = std::function<HttpResponse(const HttpRequest&)>;

  HttpServer(int preferredPort, Route route);
  ~HttpServer();

  int port() const { return server_.serverPort(); }
  int hangingRequests() const;

 private:
  struct Connection {
    QByteArray received;
    bool answered = false;
    bool hanging = false;
  };

  void accept();
  void read(QTcpSocket& socket);
  void respond(QTcpSocket& socket, const HttpResponse& response);

  Route route_;
  // Declared before server_, and so destroyed after it: the sockets, which Qt makes children of
  // the server, go while this map still stands.
  std::map<QTcpSocket*, Connection> connections_;
  QTcpServer server_;
};

}  // namespace standin
