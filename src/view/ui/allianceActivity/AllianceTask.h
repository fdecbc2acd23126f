// The alliance task dialog: the member's task, its progress and rewards, and the buttons to receive, swap, go to,
// give up or complete it. Every opening is a new dialog.
#pragma once

#include <optional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/allianceActivity/InfoAllianceTask.h"

class CAssetsTFText;
class CBmpNumEasy;
class PAlertPanel;
class PBmpButton;

class AllianceTask : public RSprite {
 public:
  static void open();

  // Use `open`.
  AllianceTask();

  // The message of a finish reply's award: its three parts whose amounts are above 0.
  static std::vector<std::string> awardLines(const Value& award);

 private:
  void showDialog();
  void take(const Value& answer);
  void build();
  void draw();
  void request(const char* name, std::function<void(const Value&)> then);
  void receive();
  void swap();
  void go();
  void giveUp();
  void complete();
  bool noneLeftToday() const;

  Ref<CBigImages> sheet_;
  std::optional<InfoAllianceTask> info_;
  void (AllianceTask::*leftAction_)() = &AllianceTask::receive;
  void (AllianceTask::*rightAction_)() = &AllianceTask::swap;
  int refresh_need_silver_ = 0;
  int day_max_task_ = 0;
  Weak<PAlertPanel> dialog_;
  Ref<TextField> line_;
  Ref<TextField> description_;
  Ref<CBmpNumEasy> honor_;
  Ref<CBmpNumEasy> contribute_;
  Ref<CBmpNumEasy> silver_;
  Ref<PBmpButton> left_;
  Ref<PBmpButton> right_;
  Ref<TextField> left_today_;
  Ref<CAssetsTFText> swapCost_;
};
