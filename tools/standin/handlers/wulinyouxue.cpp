// The sects' yiqi and the inner arts learnt with it.
#include <algorithm>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// A sect's branches, and the eleven inner arts of each: sect * 100000 + branch * 1000 + place.
constexpr int kBranches[] = {0, 3, 2, 2, 3};
constexpr int kPlaces = 11;
// The price rises with the place: 30 for the first, 210 for the seventh, 330 for the last.
constexpr int kPricePerPlace = 30;

// For 202007 this gives sect 2, and placeOf() gives 7; the branch, 2, is in neither.
int sectOf(int id) { return id / 100000; }
int placeOf(int id) { return id % 1000; }

bool isLearnt(const Player& player, int id) { return std::ranges::count(player.get("youxue.learnt").toInts(), id) > 0; }

// The handlers take an empty path to mean that the player has no such sect.
std::string sectPath(const Player& player, int sect) { return player.find("youxue.sects", "sys_menpai_id", sect); }

const Handler kSects("XinfaService.getUserMenpaiTips",
                     [](Call& call) { return Value::object({{"menpai", call.player().get("youxue.sects")}}); });

const Handler kArts("XinfaService.getMenpaiXinfaPic", [](Call& call) {
  const int sect = call.args[1].toInt();
  const std::string path = sectPath(call.player(), sect);
  // The sect is an index into kBranches below, so it must lie within the table even when the
  // player's data lists it. The table's first entry is a filler, as sects count from 1.
  if (path.empty() || sect >= std::ssize(kBranches)) throw Refusal{1, "No such sect."};
  Value pic = Value::list();
  for (int branch = 1; branch <= kBranches[sect]; ++branch) {
    Value nodes = Value::list();
    for (int place = 1; place <= kPlaces; ++place) {
      const int id = sect * 100000 + branch * 1000 + place;
      // The price shown must be worked out as kStudy charges it.
      nodes.push(Value::object(
          {{"id", id}, {"is_study", isLearnt(call.player(), id) ? 1 : 0}, {"cost_yiqi", place * kPricePerPlace}}));
    }
    pic.push(nodes);
  }
  return Value::object({{"sys_menpai_id", sect}, {"exp", call.player().get(concat(path, ".exp"))}, {"pic", pic}});
});

const Handler kStudy("XinfaService.studyXinfa", [](Call& call) {
  const int id = call.args[1].toInt();
  const std::string path = sectPath(call.player(), sectOf(id));
  if (path.empty() || placeOf(id) < 1 || placeOf(id) > kPlaces) throw Refusal{1, "No such inner art."};
  // Keeps an art from being paid for twice and each id single in the learnt list.
  if (isLearnt(call.player(), id)) throw Refusal{1, "You have learnt it already."};
  const int price = placeOf(id) * kPricePerPlace;
  // The last of the checks, all made before the first change, so a refusal costs no yiqi. A
  // balance equal to the price is enough and leaves 0.
  if (call.player().get(concat(path, ".exp")).toInt() < price) throw Refusal{1, "Not enough yiqi."};
  call.player().add(concat(path, ".exp"), -price);
  call.player().append("youxue.learnt", id);
  return Value::object({{"cost_exp", price}});
});

}  // namespace
}  // namespace standin
