// Opens a server socket on loopback.
#pragma once

#include <QTcpServer>
#include <stdexcept>

namespace standin {

// On the preferred port when that is free, else on any.
inline void listenOnLoopback(QTcpServer& server, int preferredPort) {
  if (server.listen(QHostAddress::LocalHost, preferredPort) || server.listen(QHostAddress::LocalHost)) return;
  throw std::runtime_error("cannot listen on loopback: " + server.errorString().toStdString());
}

}  // namespace standin
