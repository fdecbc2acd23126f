// The sword trial: six groups of 32 seats fighting knock-out stages of best-of-three matches. The scene asks for one
// group at a time and shows its bracket, its stage and countdown, its champion, and the guess of the champion.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CBigImages;
struct InfoSystemJump;

namespace huashanlj {
class Guess;
class Head;
class PlayerList;
class TypeSelect;
}  // namespace huashanlj

class HuaShanLJScene : public BasicScene {
 public:
  static constexpr char kLogin[] = "HuashanService.huashanLogin";
  static constexpr int kGroups = 6;
  static constexpr int kStages = 5;

  static HuaShanLJScene& getInstance() { return singleton<HuaShanLJScene>(); }

  // Whether the left player won the match: an empty side loses, else two won fights of three decide.
  static bool winBattle(const Value& match);
  static int winBattleLeftNum(const Value& match);
  // The stages fought in a record; 0 for a null `battle`.
  static int stagesFought(const Value& record);
  // Whether a record holds a tournament: both `time` and `battle`.
  static bool isComplete(const Value& record);

  void dispose() override;
  void callBack(const std::string& command, const Value& content) override;

  void getPHPData(int group);
  void showGuess(bool on);

  Ref<Bitmap> getD(const std::string& name) const;
  Ref<BitmapData> getB(const std::string& name) const;
  const Ref<CBigImages>& sheet() const { return sheet_; }
  // The scene's content, with its origin at the screen's top left corner.
  const Ref<RSprite>& view() const { return view_; }

  huashanlj::Head* head() const { return head_.get(); }
  huashanlj::PlayerList* player() const { return player_.get(); }
  huashanlj::TypeSelect* typeSelect() const { return select_.get(); }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void goBack();

  Value showData_;
  Ref<InfoSystemJump> jump_;
  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  Ref<RSprite> bracket_;
  Ref<huashanlj::Head> head_;
  Ref<huashanlj::PlayerList> player_;
  Ref<huashanlj::Guess> guess_;
  Ref<huashanlj::TypeSelect> select_;
};
