// The letter that a cleaned room may bring: a series read letter by letter, remembered in the player's record on the
// server, or a random letter of a group; then the player's reply line, and only then the caller goes on. Whatever
// fails on the way, the caller still goes on, so that the cleaning is always credited.
#pragma once

#include <string>
#include <vector>

#include "model/UserRecordService.h"
#include "platform/base/Object.h"

class NpcTalk;
struct LettersTb;

namespace newHotel {

class LettersShow;

class HotelLetters : public Object {
 public:
  HotelLetters(int letterId, Action onDone);

  // The ids a record holds, and the record that holds them.
  static std::vector<int> readList(const std::string& record);
  static std::string recordOf(const std::vector<int>& read);
  // The letters a group offers: its rows in table order, without the first.
  static std::vector<Ref<LettersTb>> candidates(int letterId);
  // The letter to show, taking a series letter into `read`; empty when the group offers none.
  static Ref<LettersTb> choose(int letterId, std::vector<int>& read);

  void dispose() override;

 private:
  void recordArrived(const std::string& record);
  void letterClosed();
  void finish();

  int letterId_;
  Action onDone_;
  UserRecordService record_;
  std::string reply_;
  Weak<LettersShow> overlay_;
  Ref<NpcTalk> talk_;
};

}  // namespace newHotel
