/*
 * Gives each call of connect a Link of its own, which owns the Qt socket and turns its signals
 * into events in later turns. An event is checked when its turn comes, so those still waiting from
 * a closed or replaced link are dropped. The established_ flag, reset by connect and set in the
 * turn that raises kConnect, decides whether an ending counts as kClose or kError.
 */
#include "platform/io/TcpSocket.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include "platform/base/Loop.h"
#include "platform/data/QtBridge.h"

// One attempt and the connection that follows from it. Its events are raised only while it is the socket's current one.
class TcpSocket::Link : public Job, public std::enable_shared_from_this<Link> {
 public:
  explicit Link(TcpSocket& owner) : owner_(owner) {}

  void open(const std::string& host, int port) {
    socket_->setProxy(QNetworkProxy::NoProxy);
    // The handlers hold a bare pointer to the link, so onEnd must disconnect them.
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] { onConnected(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this] { onEnded(); });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] {
      raise(Loop::beginIo(), [this, bytes = fromQByteArray(socket_->readAll())] { owner_.emit(kData, bytes); });
    });
    socket_->connectToHost(toQString(host), static_cast<quint16>(port));
  }

  // True means that the bytes were taken for sending, not that the peer has them.
  bool write(ByteView bytes) {
    if (socket_->state() != QTcpSocket::ConnectedState || socket_->write(toQByteArray(bytes)) < 0) return false;
    socket_->flush();
    return true;
  }

 private:
  void raise(const IoTicket& ticket, Action action) {
    ticket.finish([self = shared_from_this(), action = std::move(action)] {
      if (self->active()) action();
    });
  }

  void onConnected() {
    socket_->setSocketOption(QTcpSocket::LowDelayOption, 1);
    raise(*std::exchange(attempt_, std::nullopt), [this] {
      owner_.established_ = true;
      owner_.emit(kConnect);
    });
  }

  void onEnded() {
    // Before a connection this finishes the attempt's own ticket; afterwards that one is spent and
    // a new one is used.
    raise(std::exchange(attempt_, std::nullopt).value_or(Loop::beginIo()), [this] {
      // The link ends before the event, so a handler sees connected() as false and may call
      // connect at once.
      cancel();
      owner_.emit(owner_.established_ ? kClose : kError);
    });
  }

  void onEnd() override {
    attempt_.reset();
    // Comes before abort, whose signals would otherwise lead back into onEnded.
    QObject::disconnect(socket_, nullptr, socket_, nullptr);
    socket_->abort();
    socket_->deleteLater();
  }

  TcpSocket& owner_;
  QTcpSocket* socket_ = new QTcpSocket;
  std::optional<IoTicket> attempt_ = Loop::beginIo();
};

void TcpSocket::connect(const std::string& host, int port) {
  const auto link = std::make_shared<Link>(*this);
  link_ = own(link);
  current_ = link;
  established_ = false;
  link->open(host, port);
}

bool TcpSocket::write(ByteView bytes) { return connected() && current_.lock()->write(bytes); }
