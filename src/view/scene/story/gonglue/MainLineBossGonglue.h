// The guide of a chapter's boss: a dialog of other players' wins to watch. One is open at a time.
#pragma once

#include "ui/base/RSprite.h"

class Value;

class MainLineBossGonglue : public RSprite {
 public:
  static constexpr char SERVICE_GONGLUE[] = "GuanqiaService.getGuanqiaGonglue";

  // A guide that is still on its way is dropped when `owner` is disposed.
  static void open(Object& owner, int stageId);

  // Use `open`.
  explicit MainLineBossGonglue(int stageId);

 private:
  void request(int stageId);
  void showDialog(const Value& answer);

  Ref<CBigImages> sheet_;
};
