// The passport. Any account and password are accepted; the name only chooses the player.
#include "standin/Handler.h"

namespace standin {
namespace {

const Handler kPassport("/passport.php", [](Call& call) -> Value {
  if (call.args["action"] == Value("login")) call.logIn(call.args[call.args.has("pt") ? "pt" : "login_pt"].toString());
  return call.data();
});

}  // namespace
}  // namespace standin
