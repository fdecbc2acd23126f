/*
 * Runs one letter from the server record to the caller's callback as a chain of callbacks. The
 * constructor requests the record, recordArrived picks a letter and opens its overlay,
 * letterClosed starts the reply talk, and the talk's completion event reaches finish. Having no
 * letter to show, or being disposed midway, leads to finish too. The choosing functions are static
 * and keep no state: the read ids pass through them as a list.
 */
#include "view/scene/newHotel/HotelLetters.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/inn/LettersTb.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "ui/talk/NpcTalk.h"
#include "view/scene/newHotel/letters/LettersShow.h"

namespace newHotel {

namespace {

constexpr int kSeries = 1;

Ref<LettersTb> anyOf(const std::vector<Ref<LettersTb>>& list) {
  return list.empty() ? nullptr : list[Random::below(static_cast<int>(list.size()))];
}

}  // namespace

std::vector<int> HotelLetters::readList(const std::string& record) {
  std::vector<int> read;
  if (record.empty()) return read;
  for (const std::string& id : split(record, ",")) read.push_back(std::atoi(id.c_str()));
  return read;
}

std::string HotelLetters::recordOf(const std::vector<int>& read) {
  std::string record;
  // The text built so far decides the comma, so ids 3 and 7 give "3,7" with none in front.
  for (const int id : read) record += concat(record.empty() ? "" : ",", id);
  return record;
}

std::vector<Ref<LettersTb>> HotelLetters::candidates(int letterId) {
  const auto row = getTb<LettersTb>(letterId);
  if (!row) return {};
  auto group = TbResourceManager::queryTb<LettersTb>("SELECT * FROM t_system_letter WHERE type = ?", {row->type});
  // A group of a single row thus offers nothing.
  if (!group.empty()) group.erase(group.begin());
  return group;
}

Ref<LettersTb> HotelLetters::choose(int letterId, std::vector<int>& read) {
  const auto list = candidates(letterId);
  if (list.empty()) return nullptr;
  if (list.front()->letter_type != kSeries) return anyOf(list);
  for (const auto& letter : list) {
    if (std::ranges::find(read, letter->id) != read.end()) continue;
    read.push_back(letter->id);
    return letter;
  }
  // Once the whole series is read, other_type plus one is the id of a row whose type names the
  // group to draw from. That draw is not added to `read`.
  return anyOf(candidates(list.front()->other_type + 1));
}

HotelLetters::HotelLetters(int letterId, Action onDone)
    : letterId_(letterId),
      onDone_(std::move(onDone)),
      record_(guard([this](const std::string& record) { recordArrived(record); }), guard([this] { finish(); })) {
  record_.getData();
}

void HotelLetters::recordArrived(const std::string& record) {
  std::vector<int> read = readList(record);
  const auto letter = choose(letterId_, read);
  // Without a letter the cleaning goes on all the same.
  if (!letter) return finish();
  // Stored before the overlay opens, so a series letter counts as read even if the player leaves
  // midway.
  record_.setData(recordOf(read));
  reply_ = letter->user_text;
  const auto overlay =
      make<LettersShow>(letter->title, letter->name, letter->content, guard([this] { letterClosed(); }));
  GameManager::gameBox->addChild(overlay);
  overlay_ = overlay;
}

void HotelLetters::letterClosed() {
  const UserDataManager& player = UserDataManager::getInstance();
  talk_ = make<NpcTalk>();
  GameManager::gameBox->addChild(talk_);
  listen(talk_, Events::kComplete, [this] {
    talk_->discard();
    talk_ = nullptr;
    finish();
  });
  talk_->update(std::atoi(player.iconID.c_str()), player.name, reply_, true);
}

void HotelLetters::finish() {
  // Emptying onDone_ before the call makes a later finish, such as the one in dispose, do nothing.
  if (Action done = std::exchange(onDone_, {})) done();
}

void HotelLetters::dispose() {
  if (const auto overlay = overlay_.lock()) overlay->dispose();
  if (talk_) talk_->discard();
  talk_ = nullptr;
  // Leaving the inn in the middle of a letter still credits the cleaning.
  finish();
  Object::dispose();
}

}  // namespace newHotel
