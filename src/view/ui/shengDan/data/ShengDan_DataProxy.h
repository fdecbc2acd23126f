// The Christmas tree's one road to the server: every request goes out behind the busy indicator, and every reply
// comes back here to refresh the panel or open a ranking window.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class ShengDan_BaseRank;

class ShengDan_DataProxy : public Object {
 public:
  static constexpr char GET_INFO[] = "ChristmasService.getInfo";
  static constexpr char GET_TOTAL[] = "ChristmasService.getTotalTop";
  static constexpr char GET_TOP[] = "ChristmasService.getTop";
  static constexpr char GET_ALL_AWARD[] = "ChristmasService.sendUpColorsAward";
  static constexpr char GET_AWARD[] = "ChristmasService.receiveAward";
  static constexpr char GET_BLESS[] = "ChristmasService.bless";

  void request(const std::string& command, Value::List params = {});
  void onReply(const std::string& command, const Value& content);
  // The ranking window goes with the panel: its buttons would send through a channel that is gone.
  void closeRank();
  void dispose() override;

 private:
  void openRank(const std::string& kind, const Value& content);

  Weak<PAlertPanel> rankDialog_;
  Weak<ShengDan_BaseRank> rank_;
};
