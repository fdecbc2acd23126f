// The pawn shop: gold for silver, social experience or martial-soul experience, one exchange a tap, with a reward at
// each milestone of the gold spent on a kind.
#pragma once

#include <array>

#include "view/ui/BasicUI.h"

class CheckDian;
class PBmpButton;
class PSwfBitmap;
class RBmpNum;
class RVScrollBar;
class TequanIcon;
struct InfoDianDang;
struct InfoDrop;
struct InfoExchange;
struct InfoSystemJump;

namespace diandang {
class DropList;
}

class DianDangUI : public BasicUI {
 public:
  enum Kind { TYPE_SILVER = 1, TYPE_SOCIAL, TYPE_WUHUN };
  static constexpr int kPrivilege = 1008;

  static DianDangUI& getInstance() { return singleton<DianDangUI>(); }

  // The kind that an opening shows first: a jump's word, a number, or that of the last opening that chose one.
  static int choosePage(const Value& data, int current);

  void showComplete() override;
  void dispose() override;

  Ref<CBigImages> bigImages;

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  void build();
  void openHelp();
  void addFigures();
  void addTabs();
  void showPage(const Value& content);
  void select(int kind);
  void showFigures(bool withGain);
  void showAction();
  void exchange();
  void receive();
  Point flightEnd() const;
  void received(const Ref<InfoExchange>& kind, const Ref<InfoDrop>& milestone, const Value& content);

  Ref<InfoSystemJump> jump_;
  Ref<InfoDianDang> page_;
  Ref<InfoExchange> kind_;
  Ref<InfoDrop> offered_;
  int selectedKind_ = 0;
  std::array<Ref<CheckDian>, 3> tabs_;
  Ref<Bitmap> arrow_;
  Ref<RBmpNum> goldFigure_;
  Ref<RBmpNum> awardFigure_;
  Ref<TextField> privilegeText_;
  Ref<TextField> gain_;
  Ref<PSwfBitmap> awardIcon_;
  Ref<Bitmap> waiting_;
  Ref<PBmpButton> exchange_;
  Ref<PBmpButton> receive_;
  Ref<diandang::DropList> list_;
  Ref<RVScrollBar> scroller_;
  Ref<TequanIcon> privilege_;
  int shownAward_ = 0;
  UniqueHandle gainFade_;
  UniqueHandle waitingFade_;
  UniqueHandle arrowSlide_;
  UniqueHandle iconGrow_;
};
