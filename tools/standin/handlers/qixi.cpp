// The lovers' festival: a draw takes the cards of both lovers and the magpies of its pair, as the state's answer
// lists them, and the ring is walked in the written order, one entry a draw.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kShort = 13035;

const Handler kLottery("QixiService.lottery", [](Call& call) -> Value {
  Player& player = call.player();
  const int type = call.args[1].toInt();
  const int count = call.args[2].toInt() == 10 ? 10 : 1;
  const Value state = call.data("QixiService.xyQixi");
  Value group;
  for (const Value& each : state["events"])
    if (each["type"].toInt() == type) group = each;
  if (group.isUndefined() || group.isNull()) throw Refusal{1, "No such pair."};
  const std::string left = "qixi.cards." + group["left"]["sys_matter_id"].toString();
  const std::string right = "qixi.cards." + group["right"]["sys_matter_id"].toString();
  const int needLeft = group["left"]["need_card"].toInt() * count,
            needRight = group["right"]["need_card"].toInt() * count, needMagpies = group["need_magpie"].toInt() * count;
  if (player.get(left).toInt() < needLeft || player.get(right).toInt() < needRight ||
      player.get("qixi.magpie").toInt() < needMagpies)
    throw Refusal{kShort, "Not enough cards or magpies."};
  player.add(left, -needLeft);
  player.add(right, -needRight);
  player.add("qixi.magpie", -needMagpies);

  const Value ring = state["reward_list"][std::to_string(type)];
  const Value order = call.data()["order"];
  Value::List ids, rewards;
  for (int i = 0; i < count && ring.size() > 0; ++i) {
    const int next = player.get("qixi.next").toInt();
    player.set("qixi.next", next + 1);
    const Value& entry = ring[order[next % order.size()].toInt() % ring.size()];
    ids.push_back(entry["id"]);
    for (const Value& reward : entry["reward"]) rewards.push_back(reward);
  }
  return Value::object({{"type", type}, {"id", ids}, {"reward", rewards}});
});

}  // namespace
}  // namespace standin
