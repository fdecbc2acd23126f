/*
 * Turns a request into a Transfer job that the owner holds, and reports its outcome through the
 * loop rather than from inside Qt's signals. send starts the transfer, Qt's finished signal leads
 * to finish, and the ticket taken at construction carries the answer into a later turn, where the
 * handler runs. All requests share one network manager. Ending the job clears both handlers first,
 * so an aborted reply has nobody left to tell.
 */
#include "platform/io/Http.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "platform/base/Loop.h"
#include "platform/base/Object.h"
#include "platform/data/QtBridge.h"
#include "platform/data/Strings.h"

namespace {

// In bytes: 512 * 1,048,576 = 536,870,912. A longer download is aborted and ends with the
// transport error's name, even if its status was 200.
constexpr qint64 kLargestAnswer = 512 << 20;

// A body that cannot be rewound. Qt silently repeats a request whose connection drops, and would pay twice for one
// purchase; with this body it reports the fault instead.
class OneShotBody : public QIODevice {
 public:
  explicit OneShotBody(Bytes content) : content_(std::move(content)) { open(ReadOnly | Unbuffered); }

  qint64 size() const override { return static_cast<qint64>(content_.size()); }
  bool reset() override { return false; }

 private:
  qint64 readData(char* target, qint64 limit) override {
    // Near the end fewer bytes are left than asked for: with 10 bytes, position 8 and a limit of
    // 4, this copies 2.
    const qint64 count = std::min(limit, size() - pos());
    std::copy_n(content_.begin() + pos(), count, target);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  Bytes content_;
};

QNetworkReply* startRequest(const QUrl& url, const Http::Request& request) {
  QNetworkRequest outgoing(url);
  // A kept connection may have gone stale, and a POST gets no second try.
  outgoing.setRawHeader("Connection", "close");
  // HTTP/2 shares one connection among requests and has no Connection header, so the line above
  // would not hold there.
  outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  if (!request.contentType.empty()) outgoing.setRawHeader("Content-Type", toQByteArray(request.contentType));
  // These come last, so a caller's header replaces one of the same name set above.
  for (const auto& [name, value] : request.headers) outgoing.setRawHeader(toQByteArray(name), toQByteArray(value));

  auto& network = singleton<QNetworkAccessManager>();
  if (request.method == Http::Method::Get) return network.get(outgoing);
  auto* body = new OneShotBody(request.body);
  QNetworkReply* reply = network.post(outgoing, body);
  // Qt does not own the body it posts, and reads from it until the reply has finished. As a child
  // of the reply it lives exactly that long and needs no other clean-up.
  body->setParent(reply);
  return reply;
}

Http::Response responseOf(QNetworkReply& reply) {
  Http::Response response;
  // Without an answer the attribute is empty and converts to 0, so such a response gets its error
  // from the second branch below.
  response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply.isOpen()) response.body = fromQByteArray(reply.readAll());
  // Qt's own message quotes the address, which may carry a ticket.
  if (response.status >= 400) {
    // The body read above is kept, so a caller can still look at what a 404 page says although
    // ok() is false.
    response.error = concat("HTTP status ", response.status);
  } else if (reply.error() != QNetworkReply::NoError) {
    response.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
  }
  return response;
}

class Transfer : public Job, public std::enable_shared_from_this<Transfer> {
 public:
  Transfer(Http::Done done, Http::Progress progress) : done_(std::move(done)), progress_(std::move(progress)) {}

  void start(const Http::Request& request) {
    const QUrl url(toQString(request.url));
    // This failure takes the same road as the others: the handler hears of it in a later turn, not
    // from inside send. No reply exists then, which onEnd allows for.
    if (url.scheme() != "http" && url.scheme() != "https") return finish({.error = "not an HTTP address"});
    reply_ = startRequest(url, request);
    const auto self = shared_from_this();
    // These connections hold the transfer itself, so it lives at least until the reply is deleted;
    // onEnd has to see to that.
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [self] { self->finish(responseOf(*self->reply_)); });
    // Qt gives a total of -1 while the length is unknown, which is passed on as 0.
    QObject::connect(reply_, &QNetworkReply::downloadProgress, reply_, [self](qint64 received, qint64 total) {
      if (received > kLargestAnswer) return self->reply_->abort();
      // How an answer is cut into pieces differs from run to run, so the stepped clock sees only the last report.
      if (!Loop::isStepped()) Loop::post([=] { self->report(received, std::max<qint64>(total, 0)); });
    });
  }

 private:
  void report(std::int64_t received, std::int64_t total) {
    // Calls a copy, because the handler may cancel the transfer, and that clears progress_ while
    // it is still running.
    if (const Http::Progress progress = progress_) progress(received, total);
  }

  void finish(Http::Response response) {
    ticket_.finish([self = shared_from_this(), response = std::move(response)] {
      const auto size = static_cast<std::int64_t>(response.body.size());
      // A successful transfer closes with a full report, such as 300 of 300, in a turn of its own
      // before the answer. If that handler cancels the transfer, done_ is empty by the next line
      // and no answer follows.
      if (response.ok()) Loop::turn([&] { self->report(size, size); });
      // Taken out before cancel, which clears done_. The job has then already ended when the
      // handler runs.
      const Http::Done done = std::move(self->done_);
      self->cancel();
      if (done) done(response);
    });
  }

  void onEnd() override {
    ticket_ = {};
    done_ = nullptr;
    progress_ = nullptr;
    if (!reply_) return;
    // abort emits finished at once and so enters finish again. That is harmless to the caller
    // because the handlers were cleared above.
    if (reply_->isRunning()) reply_->abort();
    reply_->deleteLater();
  }

  IoTicket ticket_ = Loop::beginIo();
  Http::Done done_;
  Http::Progress progress_;
  // The network manager is the reply's parent and may delete it first; this pointer then turns
  // null.
  QPointer<QNetworkReply> reply_;
};

}  // namespace

namespace Http {

Handle send(Object& owner, const Request& request, Done done, Progress progress) {
  const auto transfer = std::make_shared<Transfer>(std::move(done), std::move(progress));
  transfer->start(request);
  return owner.own(transfer);
}

Handle get(Object& owner, const std::string& url, Done done, Progress progress) {
  return send(owner, {.url = url}, std::move(done), std::move(progress));
}

Handle postForm(Object& owner, const std::string& url, const Form& fields, Done done) {
  return post(owner, url, "application/x-www-form-urlencoded", toBytes(encodeForm(fields)), std::move(done));
}

Handle post(Object& owner, const std::string& url, std::string_view contentType, Bytes body, Done done) {
  return send(owner, {url, Method::Post, std::string(contentType), std::move(body)}, std::move(done));
}

}  // namespace Http
