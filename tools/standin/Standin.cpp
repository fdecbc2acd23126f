#include "standin/Standin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <deque>
#include <variant>

#include "platform/base/Loop.h"
#include "platform/data/Amf0.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "standin/Handler.h"
#include "standin/HttpServer.h"
#include "standin/PushServer.h"
#include "standin/World.h"

namespace standin {
namespace {

constexpr char kGatewayPath[] = "/amf/gateway.php";
constexpr char kFormGatewayPath[] = "/interface.php";
constexpr char kTicketName[] = "ticket";
constexpr int kSessionExpired = 99;

using Script = std::variant<Value, Fault>;

Value fieldsOf(const std::string& encoded) {
  Value fields = Value::object();
  for (const auto& [name, value] : decodeForm(encoded)) fields.set(name, value);
  return fields;
}

// A file that cannot be opened gives an undefined value, so a first run simply starts with nothing
// saved.
Value readState(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (path.empty() || !file.open(QIODevice::ReadOnly)) return {};
  return Json::parse(file.readAll().toStdString()).valueOr();
}

Value refusal(int result, const std::string& message) {
  return Value::object({{"result", result}, {"error_msg", message}});
}

HttpResponse textResponse(const Value& body) {
  HttpResponse response{.body = body.isString() ? body.toString() : Json::stringify(body)};
  if (response.body.starts_with("<!DOCTYPE html>")) response.contentType = "text/html; charset=utf-8";
  return response;
}

// Garbage goes out as an ordinary response whose body is no valid envelope, so it is the caller's
// decoding that fails; the other faults act on the delivery itself.
HttpResponse faultResponse(Fault fault) {
  if (fault == Fault::kGarbage) return {.body = "\x7f\xfe<b>Fatal error</b>"};
  return {.delivery = fault == Fault::kDrop ? HttpResponse::Delivery::kBrokenOff : HttpResponse::Delivery::kNever};
}

}  // namespace

struct Standin::Services {
  explicit Services(Options given)
      : options(std::move(given)),
        saved(readState(options.stateFile)),
        world(options.sampleFolder, options.player, saved["players"], saved["seeds"]) {
    // The client stores the game server's address, so a later run comes back on the same ports when it can.
    for (int i = 0; i < (options.tournament ? 2 : 1); ++i) {
      const char* gateway = i == 0 ? Exchange::kHome : Exchange::kTournament;
      http.emplace_back(saved["httpPorts"][i].toInt(),
                        [this, gateway](const HttpRequest& request) { return serve(request, gateway); });
      // A push server does not know which gateway it belongs to, so its exchanges are stamped
      // here. Both gateways share one world, and with it the players.
      sockets.emplace_back(0, world, [this, gateway](Exchange exchange) {
        exchange.gateway = gateway;
        record(std::move(exchange));
      });
    }
    // The addresses can be told only now that the servers listen and their ports are known.
    // Without a tournament, front and back are the same server, so the tournament's address is the
    // home one.
    world.setAddresses(Value::object({{"host", host(http.front())},
                                      {"url", url()},
                                      {"tournamentHost", host(http.back())},
                                      {"tournamentPushPort", sockets.back().port()}}));
  }

  ~Services() { saveState(); }

  static std::string host(const HttpServer& server) { return concat("127.0.0.1:", server.port()); }
  std::string url() const { return concat("http://", host(http.front()), "/"); }

  void record(Exchange exchange) {
    exchange.at = Loop::now();
    if (options.keepTraffic) traffic.push_back(std::move(exchange));
  }

  // Recorded once, however many servers and clients the message goes to.
  void push(const Value& message, const std::string& label, int to = 0) {
    record({.kind = Exchange::Kind::kPush, .name = "push", .answer = message});
    for (PushServer& server : sockets) server.pushSystem(message, label, to);
  }

  HttpResponse serve(const HttpRequest& request, const char* gateway) {
    HttpResponse response = request.path == kGatewayPath       ? serveGateway(request, gateway)
                            : request.path == kFormGatewayPath ? serveFormCall(request)
                                                               : servePath(request);
    // Queued pushes go out even when the call ended in a fault, since what the world did for it
    // stands.
    for (const Push& queued : world.takePushes()) push(queued.message, queued.label, queued.to);
    if (options.savesEachChange) saveState();
    return response;
  }

  HttpResponse serveGateway(const HttpRequest& request, const char* gateway) {
    const Result<Amf0::Envelope> calls = Amf0::decodeEnvelope(asBytes(request.body));
    if (!calls) {
      logLine("malformed remote call: " + calls.error());
      return {.status = 400, .body = "Bad request"};
    }
    const Value ticket = fieldsOf(request.query)[kTicketName];
    // Without a ticket the request speaks for the current player. A ticket that nobody holds
    // leaves the player null, and answerCall() then refuses unless a script is waiting.
    Player* player = ticket.isNull() ? &world.current() : world.findPlayer(ticket.toString());
    Amf0::Envelope answers;
    for (const Amf0::Message& call : calls->messages) {
      const Script outcome = answerCall(call.target, call.body, player, gateway);
      // A fault takes the whole envelope with it. If the second of three calls fails so, the first
      // one's answer is lost though its effects stay, and the third is never run.
      if (const Fault* fault = std::get_if<Fault>(&outcome)) return faultResponse(*fault);
      // Remoting clients match an answer to its call by this target: a call that asked for its
      // response at "/1" is answered at "/1/onResult".
      answers.messages.push_back({call.response + "/onResult", "null", std::get<Value>(outcome)});
    }
    return {.body = toText(Amf0::encodeEnvelope(answers)), .contentType = std::string(Amf0::kContentType)};
  }

  HttpResponse serveFormCall(const HttpRequest& request) {
    const Value fields = fieldsOf(request.body);
    Value args = Value::list();
    // Arguments are joined by "&", and those that read as numbers become numbers: "1001&5&abc"
    // gives 1001, 5 and the text "abc". The first must be the player's id, by which he is looked
    // up below.
    for (const std::string& text : split(fields["args"].toString(), "&")) {
      const auto number = parseNumber(text);
      args.push(number ? Value(*number) : Value(text));
    }
    const Script outcome =
        answerCall(concat(fields["class"], ".", fields["method"]), args, world.findPlayer(args[0].toInt()));
    const Fault* fault = std::get_if<Fault>(&outcome);
    return fault ? faultResponse(*fault) : textResponse(std::get<Value>(outcome));
  }

  Script answerCall(const std::string& name, const Value& args, Player* player, const char* gateway = Exchange::kHome) {
    // Scripts come first, so a queued answer or fault works even for a caller without a player.
    std::optional<Script> outcome = takeScript(name);
    // A scripted answer is the server's word: booked as a written one is.
    if (outcome && player && std::holds_alternative<Value>(*outcome))
      outcome = world.answerScripted(name, args, *player, std::get<Value>(*outcome));
    // This also guards the next line, which needs a player to dereference.
    if (!outcome && !player) outcome = refusal(kSessionExpired, "Please log in again.");
    if (!outcome) outcome = world.answer(name, args, *player);
    if (!outcome) {
      noteUnanswered(name);
      outcome = refusal(1, "The stand-in has no answer to " + name);
    }
    // The interceptor sees refusals as well as answers and may change them in place or turn them
    // into a fault. A scripted fault passes it by.
    if (interceptor && std::holds_alternative<Value>(*outcome)) {
      if (const auto fault = interceptor(name, args, std::get<Value>(*outcome)))
        outcome.emplace(std::in_place_type<Fault>, *fault);
    }
    // Looked up after the interceptor, so the traffic holds what the client is really sent. A
    // fault is recorded with an undefined answer.
    const Value* envelope = std::get_if<Value>(&*outcome);
    record({.kind = Exchange::Kind::kCall,
            .name = name,
            .args = args,
            .answer = envelope ? *envelope : Value(),
            .gateway = gateway});
    return *outcome;
  }

  HttpResponse servePath(const HttpRequest& request) {
    // Fields may come in the query, the body or both; the "&" is put in only when both have text.
    const std::string encoded =
        concat(request.query, request.query.empty() || request.body.empty() ? "" : "&", request.body);
    Exchange exchange{Exchange::Kind::kHttp, request.path, fieldsOf(encoded), percentDecode(encoded), {}};
    std::optional<Script> outcome = takeScript(request.path);
    if (!outcome) {
      // A plain path names no player, so the current one is taken. Only the content is sent,
      // without its envelope, and the interceptor is not asked.
      if (const auto envelope = world.answer(request.path, exchange.args, world.current())) {
        outcome = (*envelope)["content"];
      }
    }
    if (outcome && std::holds_alternative<Value>(*outcome)) exchange.answer = std::get<Value>(*outcome);
    record(exchange);
    if (!outcome) return serveFile(request.path);
    const Fault* fault = std::get_if<Fault>(&*outcome);
    return fault ? faultResponse(*fault) : textResponse(exchange.answer);
  }

  HttpResponse serveFile(const std::string& path) {
    const QString root = QDir::cleanPath(QDir(QString::fromStdString(options.contentFolder)).absolutePath());
    // The path is cleaned before it is compared, so "/../x" has already left the root when the
    // prefix is checked. The slash added to the root keeps "/srv/data2/x" from passing for a file
    // under "/srv/data".
    QFile file(QDir::cleanPath(root + QString::fromStdString(path)));
    const bool inside = !options.contentFolder.empty() && file.fileName().startsWith(root + '/');
    if (!inside || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
      noteUnanswered(path);
      return {.status = 404, .body = "Not found"};
    }
    return {.body = file.readAll().toStdString(), .contentType = "application/octet-stream"};
  }

  // Each script serves one call, in the order queued. A queue that runs empty stays in the map,
  // which is why hasScripts() looks inside the queues.
  std::optional<Script> takeScript(const std::string& name) {
    const auto queue = scripts.find(name);
    if (queue == scripts.end() || queue->second.empty()) return std::nullopt;
    Script script = std::move(queue->second.front());
    queue->second.pop_front();
    ++scriptsTaken;
    return script;
  }

  void noteUnanswered(const std::string& name) {
    logLine("no answer for " + name);
    if (options.keepTraffic) unanswered.push_back(name);
  }

  // Writes the state when it differs from what was last read or written. A request that changed no player costs a
  // look at their versions; the whole state is compared only after a change, since one may undo another.
  void saveState() {
    if (options.stateFile.empty() || world.versions() == savedVersions) return;
    // Noted before the comparison, so that a change which was undone again is not compared a
    // second time.
    savedVersions = world.versions();
    Value ports = Value::list();
    for (const HttpServer& server : http) ports.push(server.port());
    const Value state = Value::object({{"httpPorts", ports}, {"players", world.players()}, {"seeds", world.seeds()}});
    if (state == saved) return;
    saved = state;
    // QSaveFile writes to a temporary file that replaces the old one on commit(), so a write that
    // fails midway leaves the earlier state readable.
    QSaveFile file(QString::fromStdString(options.stateFile));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(Json::stringify(state, 1).c_str()) >= 0;
    if (!written || !file.commit()) logLine("cannot write " + options.stateFile);
  }

  // The order of the members matters: the state file's path is needed to read `saved`, and `saved`
  // to build the world. The servers stand last and so are destroyed first, while the world that
  // they refer to still exists.
  Options options;
  Value saved;
  std::vector<std::uint64_t> savedVersions;  // The players' versions when last compared with `saved`; none at first.
  World world;
  std::map<std::string, std::deque<Script>> scripts;
  size_t scriptsTaken = 0;
  CallInterceptor interceptor;
  std::vector<Exchange> traffic;
  std::vector<std::string> unanswered;
  // A deque builds its elements in place and never moves them when it grows at the end, as servers
  // with live connections need.
  std::deque<HttpServer> http;
  std::deque<PushServer> sockets;
};

Standin::Standin(Options options) : services_(std::make_unique<Services>(std::move(options))) {}

Standin::~Standin() = default;

// The push port is chosen anew at each start, so it is added to the written settings here.
Value Standin::settings() const {
  Call call(services_->world, services_->world.current(), "settings", {});
  return call.data().set("pushPort", services_->sockets.front().port());
}

int Standin::playerId() const { return services_->world.current().id(); }

const Player& Standin::currentPlayer() const { return services_->world.current(); }

void Standin::answerNext(const std::string& name, Value answer) {
  services_->scripts[name].emplace_back(std::in_place_type<Value>, std::move(answer));
}

void Standin::failNext(const std::string& name, Fault fault) {
  services_->scripts[name].emplace_back(std::in_place_type<Fault>, fault);
}

bool Standin::hasScripts() const {
  return std::ranges::any_of(services_->scripts, [](const auto& queue) { return !queue.second.empty(); });
}

size_t Standin::scriptsTaken() const { return services_->scriptsTaken; }

void Standin::intercept(Interceptor interceptor) {
  // An empty interceptor has to be passed on as none: wrapped in the lambda below it would look
  // set, and the next call would throw.
  if (!interceptor) return interceptCalls(nullptr);
  interceptCalls([interceptor = std::move(interceptor)](const std::string& name, const Value&, Value& envelope) {
    return interceptor(name, envelope);
  });
}

void Standin::interceptCalls(CallInterceptor interceptor) { services_->interceptor = std::move(interceptor); }

void Standin::mergeState(const Value& state) {
  Player& player = services_->world.current();
  // Building a new player, instead of changing the old one's state, runs the constructor, which
  // brings the sect leader to the merged level and gives a new version.
  player = Player(player.name(), merged(player.state(), state));
}

std::vector<std::uint64_t> Standin::Mark::versions() const {
  std::vector<std::uint64_t> all;
  for (const auto& [name, player] : players) all.push_back(player.version());
  return all;
}

Standin::Mark Standin::mark() const { return {services_->world.playersAsTheyStand()}; }

void Standin::putBack(const Mark& mark) { services_->world.putBack(mark.players); }

void Standin::push(const Value& message, const std::string& label) { services_->push(message, label); }

void Standin::pushTournamentChat(const Value& line) {
  // With one server only, back() would be the home socket, and the line would reach the wrong
  // clients.
  if (services_->sockets.size() < 2) throw std::runtime_error("the stand-in runs no tournament");
  services_->sockets.back().pushChat(static_cast<uint32_t>(line["user_id"].toInt()), line["nick_name"].toString(),
                                     line["text"]);
}

// The bytes go out as given: no frame is put round them and nothing is recorded, so a test can
// send a malformed or partial frame.
void Standin::pushBytes(const Bytes& bytes) {
  for (PushServer& server : services_->sockets) server.broadcast(bytes);
}

void Standin::dropPushClients() {
  for (PushServer& server : services_->sockets) server.dropClients();
}

// Counts open connections, whether or not they have logged in.
int Standin::pushClients() const {
  int count = 0;
  for (const PushServer& server : services_->sockets) count += server.clientCount();
  return count;
}

const std::vector<Exchange>& Standin::traffic() const { return services_->traffic; }

const std::vector<std::string>& Standin::unanswered() const { return services_->unanswered; }

int Standin::hangingCalls() const {
  int count = 0;
  for (const HttpServer& server : services_->http) count += server.hangingRequests();
  return count;
}

bool Standin::hasBytesInFlight() const {
  for (const PushServer& server : services_->sockets) {
    if (server.hasBytesInFlight()) return true;
  }
  return false;
}

}  // namespace standin
