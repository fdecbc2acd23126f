// The gift list: a gift can be claimed once.
#include "standin/Handler.h"

namespace standin {
namespace {

const Handler kReceive("AwardService.receive", [](Call& call) -> Value {
  const std::string gift = "gifts." + call.args[1].toString();
  if (call.player().get(gift).isNull()) throw Refusal{1, "That gift has been claimed."};
  call.player().erase(gift);
  return call.data();
});

}  // namespace
}  // namespace standin
