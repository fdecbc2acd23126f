// Privileges are bought for the sample's flat prices and run for the days bought; gift offers cost their price.
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kForGood = -1;

const Handler kBuyPrivilege("TequanService.buy", [](Call& call) {
  Player& player = call.player();
  const Value id = call.args[1];
  const int term = call.args[2].toInt();
  const Value price = player.get(concat("privileges.prices.", term));
  if (price.isNull()) throw Refusal{1, "No such term."};
  const double gold = call.pay("gold", price.toNumber());

  std::string owned = player.find("privileges.owned", "id", id);
  if (owned.empty()) {
    player.append("privileges.owned", Value::object({{"id", id}, {"eff_day", 0}}));
    owned = player.find("privileges.owned", "id", id);
  }
  const int days = player.get(owned + ".eff_day").toInt();
  const int after = term == kForGood || days == kForGood ? kForGood : days + term;
  player.set(owned + ".eff_day", after);
  // A feature that reads the privilege from its own answers sees it too.
  if (const Value flag = player.get(concat("privileges.flags.", id.toString())); flag.isString())
    player.set(flag.toString(), 1);
  return Value::object({{"eff_day", after}, {"gold_balance", gold}});
});

}  // namespace
}  // namespace standin
