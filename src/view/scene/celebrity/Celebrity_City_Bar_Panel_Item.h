// One celebrity card of the area panel: portrait, name, quality badge, the skills as books, and the one action that
// the celebrity's state allows. The card changes its record in place and leaves every request to the house.
#pragma once

#include "model/celebrity/InfoMingrenTeacher.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class CTextureAtlas;
class Celebrity_Skill_Book;
class CMovieBigImagesTexiao;
class PBmpButton;
class PSwfBitmap;

class Celebrity_City_Bar_Panel_Item : public RSprite {
 public:
  static constexpr int kExchangeFeature = 1038;
  static constexpr int kInviteFeature = 1502;
  // The top of the action buttons (invite, exchange, collect), which all stand in one place on the card.
  static constexpr double kButtonTop = 380;
  // The top of the master's name, on its plate below the portrait.
  static constexpr double kNameY = 285;

  explicit Celebrity_City_Bar_Panel_Item(bool mouse = true, bool addEvent = true);

  void initPanel(Ref<CTextureAtlas> atlas, Ref<InfoMingrenTeacher> record);
  void update(Ref<InfoMingrenTeacher> record = nullptr);
  void clearCD();
  void changeSkillStatus(int skillID, int colors);
  // Whether a press there belongs to a button or a book, not to the card.
  bool ownsControl(const DisplayObject* target) const;
  void dispose() override;

  // What the action part shows now, for the screens and tests that look at it.
  enum class Action { None, Renown, NoInvite, Invite, Countdown, Collect, Exchange };
  Action action() const { return action_; }
  std::string countdownText() const;

  Ref<InfoMingrenTeacher> _info;
  Ref<RSprite> iconSpr;

 private:
  void tick();
  void showGlow();

  Ref<CTextureAtlas> atlas_;
  Ref<PSwfBitmap> portrait_;
  Ref<PBmpButton> get_, jiaoliu_, know_, add_;
  Ref<PSwfBitmap> renownIcon_;
  Ref<TextField> renownText_;
  Ref<CBmpNumEasy> time_;
  std::string timeText_;
  UniqueHandle countdown_;
  Ref<CMovieBigImagesTexiao> glow_;
  bool glowWanted_ = false;
  std::vector<Ref<Celebrity_Skill_Book>> books_;
  Action action_ = Action::None;
};
