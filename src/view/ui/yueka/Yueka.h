// The month card window: not activated, activated without days, or the card with the day's gold to claim. The one
// instance holds the card's state and picks the view from it after every answer.
#pragma once

#include <string>

#include "ui/base/RSprite.h"
#include "view/ui/yueka/InfoYueka.h"

class PAlertPanel;
class Value;

class Yueka : public RSprite {
 public:
  static constexpr char TYPE_NO_ACTIVATE[] = "type_no_activate";
  static constexpr char TYPE_ACTIVATE[] = "type_activate";
  static constexpr char TYPE_AWARD[] = "type_award";

  static constexpr char SERVER_GET_INFO[] = "MonthCardService.getInfo";
  static constexpr char SERVER_ACTIVITE[] = "MonthCardService.activiteMonthCard";
  static constexpr char SERVER_UNACTIVITE[] = "MonthCardService.unActiviteMonthCard";
  static constexpr char SERVER_GET_AWARD[] = "MonthCardService.getAward";

  static Yueka& getInstance();
  // The view that a state shows.
  static std::string kindOf(const InfoYueka& info);

  Yueka();
  void dispose() override;

  void show();
  void callBack(const std::string& type, const Value& content);
  void autoChangePanel();
  void toBuyGold();
  void toBuyYueka();
  void toNotBuyYueka();
  void close();

  const Ref<CBigImages>& bigImages() const { return sheet_; }

  InfoYueka info;

 private:
  void build();
  void send(const char* request);

  Ref<CBigImages> sheet_;
  Ref<Sprite> view_;
  std::string kind_;
  Weak<PAlertPanel> dialog_;
};
