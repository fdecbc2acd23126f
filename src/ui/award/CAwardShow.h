// The reward pop-up. Pop-ups queue behind each other, but each credits its rewards as soon as it is asked for.
//
//   CAwardShow::show(content["award"], {.onClose = guard([this] { refresh(); })});
#pragma once

#include "core/AdaptiveHandler.h"
#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

struct AwardOptions {
  Action onClose;        // Runs once, on every way out but Cancel.
  std::string title;     // The path of its picture; by default the reward title.
  bool isAdd = true;     // Credit the rewards to the player.
  bool preview = false;  // Shows what may be won, as a chapter's award before it is earned: nothing is received.
  Ref<Bitmap> titleBitmap;
  std::string txt;  // Above the cells, in server markup; "{1}" stands for the first cell's name.
  bool isOK = false;
  AdaptiveHandler<void(DropList), Takes<>, Takes<0>> onOk;
  bool isCancel = false;
  Action onCancel;
  bool isClose = false;
  Action closeComplete;  // When the dialog has finished closing.
};

class CAwardShow : public RSprite {
 public:
  // Gives the dialog. An empty list shows nothing and calls nothing.
  static Ref<PAlertPanel> show(const DropList& drops, AwardOptions options = {});
  // A preview that credits nothing, with OK and, unless `isCancel` is off, Cancel.
  static Ref<PAlertPanel> AwardShowOK(const DropList& drops, AwardOptions options = {}, bool isCancel = true);
  // As floating lines, without a pop-up.
  static void showAward(const DropList& drops, const std::string& message = {}, bool showText = true);

  // The dialog's content; use `show`.
  CAwardShow(DropList drops, AwardOptions options);

 private:
  // Gives the cells' full names.
  std::vector<std::string> addCells();
  void addExplanation(const std::vector<std::string>& names);
  void addBottomLine();
  Ref<PAlertPanel> openDialog();
  void dialogShown();
  Rect cellArea() const;
  bool hasAwardButton() const;
  bool closesOnTap() const { return !hasAwardButton() && !options_.isOK && !options_.isCancel; }
  void notifyClosed();
  void closeAndContinue();

  DropList drops_;
  AwardOptions options_;
  Size size_;
  Ref<RSprite> cells_;
  Weak<PAlertPanel> alert_;
  bool open_ = false;  // From the end of the opening animation until it is told to close.
};
