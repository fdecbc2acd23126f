// One celebrity card of the pavilion's page: bust and name, and for a befriended celebrity the exchange controls; for
// one not yet befriended the renown it needs or the invitation.
#pragma once

#include "model/celebrity/InfoMingrenTeacher.h"
#include "ui/list/BasicPageRender.h"

class CBmpNumEasy;
class CMovieBigImagesTexiao;
class RButton;

class MingrenBox : public BasicPageRender<Ref<InfoMingrenTeacher>> {
 public:
  // What a card raises for the page, with the card as the target; they do not bubble.
  static constexpr EventType<> MINGREN_BOX_CLICK_EVENT{"mingrenBox_click_event"};
  static constexpr EventType<> MINGREN_BTN_JIAOLIU_CLICK_EVENT{"mingren_btn_jiaoliu_event"};
  static constexpr EventType<> MINGREN_BTN_JIEJIAO_CLICK_EVENT{"mingren_btn_jiejiao_event"};
  static constexpr EventType<> MINGREN_BTN_GETAWARD_CLICK_EVENT{"mingren_btn_getAward_event"};
  static constexpr EventType<> MINGREN_BTN_CLEAR_CD_EVENT{"mingren_btn_clearCD_event"};
  static constexpr int kExchangeFeature = 1038;

  MingrenBox();
  void dispose() override;

  // Redraws the exchange controls of a befriended card.
  void update();
  void clearCD();
  const Ref<InfoMingrenTeacher>& info() const { return data(); }
  const std::string& timeText() const { return timeText_; }

 private:
  void render() override;
  void tick();

  Ref<RSprite> face_;
  Ref<RButton> jiaoliu_, get_, add_, jiejiao_;
  Ref<TextField> time_;
  Ref<CMovieBigImagesTexiao> glow_;
  std::string timeText_;
  UniqueHandle countdown_;
};
