// Worship of the tournament's champion: the champion and the champion's message, three grades of worship, each with
// its cost and rewards, and the time and worships left. The champion edits the message from here.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class LfRoleInfo;
class RtChose;

class CanBaiScene : public BasicScene {
 public:
  static constexpr char kSheet[] = "assets/images/ui/fwqWar/2";
  static constexpr char kEntry[] = "ServerPkService.firstReward";
  static constexpr char kWorship[] = "ServerPkService.getFirstReward";
  static constexpr char kEditMessage[] = "ServerPkService.editMessage";

  static CanBaiScene& getInstance() { return singleton<CanBaiScene>(); }

  void callBack(const std::string& type, const Value& data) override;
  void dispose() override;

  const Value& entry() const { return entry_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void send(const char* command, Value::List args);
  void worship(int grade);
  void confirmWorship(int grade);
  void editMessage(const std::string& text);

  Value data_;  // [platform id, tournament server id, tournament server address].
  Value entry_;
  std::string sentMessage_;
  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  Ref<LfRoleInfo> role_;
  Ref<RtChose> chose_;
};
