// The meridian panel: the eight meridians on the hero figure, the selected step's detail and bonuses, two timed
// cultivation slots and, for a full step that needs true energy, the break-through. The meridian scene and the
// scripture pavilion show it; its pieces borrow its sheets and its effect layer.
#pragma once

#include "core/scene/IUI.h"
#include "ui/base/RSprite.h"
#include "view/ui/bamai/MaiDotData.h"

class MaiDotBtn;
class MaiDotList;
class PanelLeft;
class PanelRt;
class ProgressBarRed;
class TupoPanel;

class BamaiUI : public RSprite, public IUI {
 public:
  static constexpr char GET_INFO[] = "UserBookService.getInfo";

  static BamaiUI& GetInstance() { return singleton<BamaiUI>(); }

  BamaiUI();
  ~BamaiUI() override;

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override { dispose(); }
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  // After a bought gift offer: the balance shown follows the player's.
  void updata(const Value& purchase = {});

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<CBigImages>& effBigImages() const { return lineSheet_; }
  const Ref<CBigImages>& effCDBigImages() const { return cdSheet_; }
  const Ref<CBigImages>& effDTBigImages() const { return burstSheet_; }
  const Ref<CBigImages>& effRunBigImages() const { return flowSheet_; }
  const Ref<RSprite>& eff_holder() const { return effHolder_; }
  int select_id = 0;  // The cultivation option last chosen: 0, 1 or 2.

  bool isShown() const { return shown_; }
  int selectedIndex() const { return selectedIndex_; }
  const MaiDotData& selected() const { return selected_; }

 private:
  void build();
  void send(const std::string& command, Value::List arguments);
  void redraw();
  void redrawDetail();
  void select(const MaiDotData& meridian, int number);
  void slotTapped(MaiDotBtn& slot);
  void cancelCooldown(int slot);
  void showChoice(const Value& content);
  void floatGains(const Value& content);
  void drawSocial(double amount);

  Ref<CBigImages> sheet_;
  Ref<CBigImages> lineSheet_;
  Ref<CBigImages> cdSheet_;
  Ref<CBigImages> burstSheet_;
  Ref<CBigImages> flowSheet_;
  Ref<RSprite> effHolder_;
  Ref<MaiDotList> map_;
  Ref<PanelLeft> left_;
  Ref<PanelRt> detail_;
  Ref<ProgressBarRed> progress_;
  Ref<TextField> social_;
  Ref<TextField> zhenqi_;
  Ref<RSprite> slotHolder_;
  Ref<MaiDotBtn> slots_[2];
  Ref<TupoPanel> tupo_;

  Value answer_;
  bool hasAnswer_ = false;
  int selectedIndex_ = 0;
  MaiDotData selected_;
  double tupoRate_ = 0;
  int slot_ = 0;
  bool shown_ = false;
  bool everShown_ = false;
};
