// The branch quests keep the player's quests, a board under way and a one-key run in "branch". A start takes the
// quest's stamina, its cost item from the bag and one of its tries; so does a quick run. A throw plays the next entry
// of the scripted event lists of sample/feeder and books what the entry says of the token, the icons and the lives; the
// board ends with a win, the last life or giving up.
#include <algorithm>
#include <map>
#include <string>

#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kStartCell = 1;
constexpr int kLives = 3;
constexpr int kPriceStep = 5;
constexpr int kRunSeconds = 120;
constexpr int kGoldPerMinute = 10;

std::string questPath(Call& call, std::string_view key, const Value& value) {
  const std::string path = call.player().find("branch.quests", key, value);
  if (path.empty()) throw Refusal{1, "No such quest."};
  return path;
}

int secondsLeft(Call& call, const Value& quest) {
  return std::max(0, static_cast<int>(quest["auto_end"].toNumber() - call.now()));
}

// The list as the server sends it: a run's time left, and its awards once it has ended.
Value questList(Call& call) {
  Value list = Value::list();
  for (const auto& [index, kept] : call.player().get("branch.quests").entries()) {
    Value quest = kept;
    const bool running = quest["zhixian_auto"].toInt() > 0;
    const int left = running ? secondsLeft(call, quest) : 0;
    quest.set("zhixian_auto_left", left);
    quest.set("zhixian_auto_drop", running && left == 0 ? quest["auto_drop"] : Value::list());
    // The legend event's start and end are moments: from the first listing they stand where they were put, so that
    // its clock runs on between visits and across restarts.
    for (const auto& [in, at] : {std::pair{"start_in", "special_start_int"}, {"end_in", "special_end_int"}}) {
      if (!quest.has(in)) continue;
      const std::string path = concat("branch.quests.", index, ".", in);
      quest.set(at, static_cast<int64_t>(call.now() + call.secondsLeft(path)));
    }
    for (const char* own : {"auto_drop", "auto_end", "start_in", "end_in", "events_only", "pass_boss"})
      quest.erase(own);
    list.push(quest);
  }
  return list;
}

// What the bag holds of an item.
int64_t heldOf(const std::map<std::string, double>& held, const Value& item) {
  const auto found = held.find(concat("item:", item.toString()));
  return found == held.end() ? 0 : static_cast<int64_t>(found->second);
}

// What the player holds of each quest's cost item, as the bag counts it: the board shows it beside the cost.
Value costItemsHeld(const Player& player) {
  const std::map<std::string, double> held = drops::holdings(player);
  Value owned = Value::object();
  for (const Value& quest : player.get("branch.quests")) {
    if (quest["need_matter_id"].toInt() <= 0) continue;
    owned.set(quest["need_matter_id"].toString(), heldOf(held, quest["need_matter_id"]));
  }
  return owned;
}

const Handler kList("ZhixianService.inZhixian", [](Call& call) {
  Player& player = call.player();
  const Value board = player.get("branch.board");
  if (board.isObject() && call.args.size() < 2) return Value::object({{"id", board["id"]}});
  return Value::object({{"list", questList(call)},
                        {"tequan", player.get("branch.tequan")},
                        {"user_matter", costItemsHeld(player)},
                        {"now_time", static_cast<int64_t>(call.now())}});
});

const Handler kBuy("GoldService.buyZhixianCount", [](Call& call) {
  const std::string quest = questPath(call, "zid", call.args[1]);
  Player& player = call.player();
  call.pay("gold", player.get(quest + ".gold_cost").toNumber());
  player.add(quest + ".changelle_num", 1);
  player.add(quest + ".gold_cost", kPriceStep);
  return Value::object({{"gold_balance", player.get("user_info.gold")},
                        {"changelle_num", player.get(quest + ".changelle_num")},
                        {"by_price", player.get(quest + ".gold_cost")}});
});

Value boardOf(Player& player) {
  Value board = player.get("branch.board");
  board.erase("turn");
  board.erase("quest");
  return board;
}

// A quest that asks for an item takes it from the bag at the start; one that the bag cannot pay is refused, in words
// that the board shows (a message led by "@"), and nothing is spent.
void spendCostItem(Call& call, const Value& quest) {
  const Value item = quest["need_matter_id"];
  const int needed = quest["need_matter_num"].toInt();
  if (item.toInt() <= 0 || needed <= 0) return;
  const int64_t owned = heldOf(drops::holdings(call.player()), item);
  if (owned < needed)
    throw Refusal{1,
                  concat("@This quest asks for ", needed, " of the item shown beside its cost; you hold ", owned, ".")};
  drops::takeItem(call, item, needed);
}

const Handler kStart("ZhixianService.changelle", [](Call& call) {
  Player& player = call.player();
  const int boardId = call.args[1].toInt();
  std::string quest;
  for (size_t i = 0; i < player.get("branch.quests").size(); ++i) {
    const std::string path = concat("branch.quests.", i);
    if (player.get(path + ".star.0.id").toInt() == boardId) quest = path;
  }
  if (quest.empty()) throw Refusal{1, "No such quest."};
  if (player.get(quest + ".open").toInt() != 1) throw Refusal{1, "This quest is locked."};
  if (player.get(quest + ".events_only").toInt() == 1) throw Refusal{122, "Only during the festival."};
  if (player.get(quest + ".changelle_num").toInt() <= 0) throw Refusal{1, "No tries left today."};
  spendCostItem(call, player.get(quest));
  call.pay("physical", player.get(quest + ".physical_cost").toNumber());
  player.add(quest + ".changelle_num", -1);
  const Value user = Value::object({{"pos", kStartCell},
                                    {"history", Value::list()},
                                    {"life", kLives},
                                    {"attr_buff", Value::object()},
                                    {"reward_buff", 0},
                                    {"zm_info", player.get("branch.zm_info")}});
  Value board = Value::object({{"id", boardId}, {"user", user}, {"turn", 0}, {"quest", quest}});
  const Value starts = player.get(quest + ".pass_boss");
  if (starts.isObject() && !starts.empty()) board.set("pass_boss", starts);
  player.set("branch.board", board);
  return boardOf(player);
});

const Handler kLoad("ZhixianService.load", [](Call& call) {
  Player& player = call.player();
  if (!player.get("branch.board").isObject()) throw Refusal{1, "No board under way."};
  Value board = boardOf(player);
  board.erase("pass_boss");
  return board;
});

void hide(Player& player, const Value& cell) { player.append("branch.board.user.history", cell); }

// Books one event on the board; the fights' outcomes come from the entry, as the reports do. An award that the board
// shows is given.
void book(Call& call, const Value& event) {
  Player& player = call.player();
  const Value& param = event["param"];
  switch (event["type"].toInt()) {
    case 1: player.set("branch.board.user.pos", param["to"]); break;
    case 2: drops::move(call, param); break;
    case 3:
      if (param["boss"].toInt() != 1 || param["won"].toInt() == 1) hide(player, param["pos"]);
      break;
    case 5: player.set("branch.board.user.attr_buff", param["attr_buff"]); break;
    case 7: hide(player, param); break;
    default: break;
  }
}

const Handler kThrow("ZhixianService.shaizi", [](Call& call) {
  Player& player = call.player();
  if (!player.get("branch.board").isObject()) throw Refusal{1, "No board under way."};
  const Value script = call.data()["script"];
  const int turn = player.get("branch.board.turn").toInt();
  const Value entry = script[turn % std::max<size_t>(script.size(), 1)];
  player.set("branch.board.turn", turn + 1);
  Value events = Value::list();
  bool ended = false;
  for (Value event : entry["event"]) {
    book(call, event);
    ended = ended || event["type"].toInt() == 9;
    if (event["param"].isObject()) {
      Value param = event["param"];
      param.erase("won");
      event.set("param", param);
    }
    events.push(event);
  }
  if (entry.has("life")) player.set("branch.board.user.life", entry["life"]);
  if (ended || player.get("branch.board.user.life").toInt() <= 0) {
    if (ended)
      player.set(player.get("branch.board.quest").toString() + ".zhixian_star", player.get("branch.board.user.life"));
    player.set("branch.board", nullptr);
  }
  return Value::object({{"event", events}});
});

const Handler kSelect("ZhixianService.selectPos", [](Call& call) {
  Player& player = call.player();
  if (!player.get("branch.board").isObject()) throw Refusal{1, "No board under way."};
  player.set("branch.board.user.pos", call.args[1]);
  hide(player, call.args[1]);
  player.erase("branch.board.pass_boss");
  return Value::list();
});

const Handler kGiveUp("ZhixianService.endChangelle", [](Call& call) {
  call.player().set("branch.board", nullptr);
  return Value::list();
});

std::string runningQuest(Call& call) {
  const std::string quest = questPath(call, "zid", call.args[1]);
  if (call.player().get(quest + ".zhixian_auto").toInt() <= 0) throw Refusal{1, "No run on this quest."};
  return quest;
}

const Handler kAutoStart("ZhixianService.autoZhixianStart", [](Call& call) {
  Player& player = call.player();
  if (player.get("branch.tequan").toInt() != 1) throw Refusal{1, "The one-key privilege is needed."};
  const std::string quest = questPath(call, "zid", call.args[1]);
  if (player.get(quest + ".zhixian_star").toInt() < 1) throw Refusal{1, "Win the quest with a star first."};
  // A legend quest runs only while its festival does, by hand or quick; the quick-run panel shows the words themselves.
  if (player.get(quest + ".events_only").toInt() == 1) throw Refusal{1, "@This quest opens with the festival events."};
  if (player.get(quest + ".changelle_num").toInt() <= 0) throw Refusal{1, "No tries left today."};
  // A quick run is one try of the quest, and pays its cost item as a start by hand does.
  spendCostItem(call, player.get(quest));
  call.pay("physical", player.get(quest + ".physical_cost").toNumber());
  player.add(quest + ".changelle_num", -1);
  player.set(quest + ".zhixian_auto", 1);
  player.set(quest + ".auto_end", call.now() + kRunSeconds);
  player.set(quest + ".auto_drop", player.get("branch.auto_drop"));
  return Value::object({{"time", kRunSeconds}, {"physical", player.get("user_info.physical")}});
});

const Handler kConfirmCD("ZhixianService.confirmCancelCD", [](Call& call) {
  const std::string quest = runningQuest(call);
  const int minutes = (secondsLeft(call, call.player().get(quest)) + 59) / 60;
  return Value::object({{"need_gold", std::max(1, minutes) * kGoldPerMinute}});
});

const Handler kCancelCD("ZhixianService.cancelCD", [](Call& call) {
  const std::string quest = runningQuest(call);
  Player& player = call.player();
  const int minutes = (secondsLeft(call, player.get(quest)) + 59) / 60;
  call.pay("gold", std::max(1, minutes) * kGoldPerMinute);
  player.set(quest + ".auto_end", call.now());
  return Value::object({{"gold_balance", player.get("user_info.gold")}});
});

const Handler kAward("ZhixianService.getZhixianAward", [](Call& call) {
  const std::string quest = runningQuest(call);
  Player& player = call.player();
  if (secondsLeft(call, player.get(quest)) > 0) throw Refusal{1, "The run has not ended."};
  // Every award of the run is the player's, the items as well as the balances that the panel raises itself.
  drops::move(call, player.get(quest + ".auto_drop"));
  player.set(quest + ".zhixian_auto", 0);
  player.erase(quest + ".auto_end");
  player.erase(quest + ".auto_drop");
  return Value::list();
});

}  // namespace
}  // namespace standin
