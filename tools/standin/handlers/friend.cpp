// Friends and applicants: two lists of ids into the list "acquaintances".
#include <algorithm>

#include "platform/data/Strings.h"
#include "standin/Handler.h"
#include "standin/Player.h"

namespace standin {
namespace {

// Pages are numbered from 1, so the first four friends make page 1.
constexpr int kFriendsPerPage = 4;
constexpr int kMostFriends = 50;

// Both sides are compared as numbers, so a uid written as text, as kApply writes it, still
// matches.
bool isIn(const Call& call, const char* list, const Value& person) {
  return std::ranges::count(call.player().get(list).toInts(), person["uid"].toInt()) > 0;
}

// The rows come in the order of the acquaintances, not in that of the id lists. Each gets its uid
// a second time as f_uid.
template <class Test>
Value::List people(const Call& call, Test wanted) {
  Value::List found;
  for (Value person : call.player().get("acquaintances")) {
    if (wanted(person)) found.push_back(person.set("f_uid", person["uid"]));
  }
  return found;
}

// An id that has no entry among the acquaintances yields no row, and so is not counted in
// friend_count either.
Value::List listed(const Call& call, const char* list) {
  return people(call, [&](const Value& person) { return isIn(call, list, person); });
}

// Takes the player whom the request names off a list.
Value strike(Call& call, const char* list) {
  // Removes every occurrence of the id, and an id that is not on the list changes nothing. The
  // empty list returned serves as the whole answer of the handlers that end here.
  std::vector<int> ids = call.player().get(list).toInts();
  std::erase(ids, call.args[1].toInt());
  call.player().set(list, ids);
  return Value::list();
}

const Handler kFriends("FriendService.myFriend", [](Call& call) -> Value {
  const Value::List friends = listed(call, "friends");
  Value page = Value::list();
  for (int i = 0; i < std::ssize(friends); ++i) {
    // Indexes 0 to 3 fall on page 1 and 4 to 7 on page 2. A page past the end comes back empty,
    // still with the full count.
    if (i / kFriendsPerPage + 1 == call.args[1].toInt()) page.push(friends[i]);
  }
  return Value::object({{"friend_count", friends.size()},
                        {"max_count", kMostFriends},
                        {"per_page_num", kFriendsPerPage},
                        {"list", page}});
});

const Handler kRecommend("FriendService.recommendFriend", [](Call& call) -> Value {
  // Only friends are left out; somebody who has applied can still be recommended.
  const auto isStranger = [&](const Value& person) { return !isIn(call, "friends", person); };
  return Value::object({{"new_friend", people(call, isStranger)}});
});

const Handler kSearch("FriendService.searchFriend", [](Call& call) -> Value {
  // Finds the text anywhere in the name, whatever its case, and does not leave out those who are
  // friends already.
  const auto matches = [&](const Value& person) {
    return contains(toLower(person["name"].toString()), toLower(call.args[1].toString()));
  };
  return Value::object({{"new_friend", people(call, matches)}});
});

const Handler kApplicants("FriendService.getApplyList",
                          [](Call& call) { return Value::object({{"list", listed(call, "applicants")}}); });

const Handler kAgree("FriendService.agreeApply", [](Call& call) {
  // The id joins the friends and leaves the applicants in one request, so the same person is not
  // shown as both.
  call.player().append("friends", call.args[1]);
  return strike(call, "applicants");
});

// The request lands among the other player's applicants, as he is known to the server; one to somebody whom the
// stand-in only invents, or to oneself, reaches nobody.
const Handler kApply("FriendService.apply", [](Call& call) -> Value {
  Player* other = call.findPlayer(call.args[1].toInt());
  const Player& me = call.player();
  if (other != nullptr && other != &me) {
    // The applicants hold bare ids, and listed() takes the rows from the acquaintances, so without
    // this entry the application would stay invisible to the other player. An entry that exists is
    // left as it is.
    if (other->find("acquaintances", "uid", me.id()).empty()) {
      other->append("acquaintances", Value::object({{"uid", std::to_string(me.id())},
                                                    {"name", me.get("user_info.zm_name")},
                                                    {"level", me.get("user_info.level").toInt()},
                                                    {"alliance_name", me.get("user_info.alliance_name").toString()},
                                                    {"ladder_rank", 0}}));
    }
    // Applying again while the first request still waits adds no second one.
    if (std::ranges::count(other->get("applicants").toInts(), me.id()) == 0) other->append("applicants", me.id());
  }
  // The answer is the same whether or not the request reached anybody.
  return call.data();
});

const Handler kRefuse("FriendService.refuseApply", [](Call& call) { return strike(call, "applicants"); });

const Handler kDelete("FriendService.delFriend", [](Call& call) { return strike(call, "friends"); });

}  // namespace
}  // namespace standin
