// The brotherhood's controller: which view shows, the random pick, select-all, and giving disciples up with the
// warnings for rare ones, the confirmation for trained ones, and the result.
#pragma once

#include <string>
#include <vector>

#include <functional>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class InfoMPJYManager;
class Value;

class MPJYControl : public Object {
 public:
  static constexpr char UI_NO_RANDOM[] = "ui_no_random";
  static constexpr char UI_RANDOM[] = "ui_random";
  static constexpr char UI_CHOSE[] = "ui_chose";
  static constexpr char SERVICE_CONFIRM_DIZI[] = "XinfaService.confirmRecycleDizi";
  static constexpr char SERVICE_RECYCLE_DIZI[] = "XinfaService.recycleDizi";

  explicit MPJYControl(InfoMPJYManager& manager);

  void autoInitJump();
  void autoJumpToRandom();
  void creatRandom();
  void sendRandomNpc();
  void sendChoseNpc();
  void choseNpcID(int id, bool select);
  void setAllSelect(bool value);
  static constexpr double kListWidth = 940;
  static Point getHeadListXY();

  // The warning text for the rare disciples among `ids`; empty when there are none.
  std::string rareWarning(const std::vector<int>& ids) const;
  // What the give-up's answer does, in order.
  void settle(const Value& content);

 private:
  // Runs `go` at once, or after the player's OK to the warning for rare disciples.
  bool warnThen(const std::vector<int>& ids, std::function<void()> go);
  void recycle(const std::vector<int>& ids);

  InfoMPJYManager& manager_;
  std::string _sendType;
  std::vector<int> _sendList;
};
