// The acupuncture clinic: the hub that owns the clinic's requests, the counters that its panels read, and the
// automatic mode. Its panels are the wheel, the medicine row, the attribute list and the pay panel.
#pragma once

#include <optional>
#include <vector>

#include "core/scene/ITequanOpen.h"
#include "view/scene/BasicScene.h"
#include "view/scene/hospital/AcuRecords.h"

struct InfoSystemJump;
class MovieBigImages;
class TequanIcon;

namespace hospital {
class AttributePanel;
class MedicinePanel;
class PayPanel;
class TurnTableItem;
class TurntablePanel;
}  // namespace hospital

class HospitalScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr int kAutoPrivilege = 3007;
  static constexpr int kQuickPrivilege = 3009;
  static constexpr int kQuickFactor = 3;
  static constexpr int kGuide = 2090;

  static HospitalScene& getInstance() { return singleton<HospitalScene>(); }

  HospitalScene();
  ~HospitalScene() override;

  void close() override;
  void dispose() override;
  void callBack(const std::string& command, const Value& content) override;
  void openTequan(bool open, int id) override;

  // A tap on the medicine of that slot; none for the automatic mode's own pick.
  void selectMedicineHandler(std::optional<int> slot = std::nullopt);
  // Unlocked: the player taps; locked: the automatic mode runs.
  void chanageStatus(bool unlocked);
  // From 1, the attribute list; else the wheel.
  void selectHandler(int node, int from);
  void animationOverHandler();
  void getBugua();
  void stopFast();
  // The elixir units just collected fly from the centre of the wheel to their counter.
  void addBgGuga(int count);
  void fullTurntableHandler();
  // The pay panel's purchases: 1 needles, 2 pills for gold, 3 pills from stock.
  void pay(int kind, int number);

  // The acupoint or effect entry of a node in the last answer; null when there is none.
  const AcuPoint* getQuality(int node) const;
  const AcuEffect* getEffectEntry(int node) const;
  // A looping dot of the point-effect atlas, not yet started.
  Ref<MovieBigImages> getEffect(const std::string& prefix) const;

  const Ref<CBigImages>& bigImages() const { return _bigImages; }
  hospital::TurntablePanel* wheel() const { return turntable_.get(); }
  hospital::MedicinePanel* medicines() const { return medicine_.get(); }
  hospital::PayPanel* payPanel() const { return pay_.get(); }
  const Ref<hospital::TurnTableItem>& item() const { return item_; }

  int zhenCount = 0;
  int baGuaCount = 0;
  int yunYangCount = 50;
  double maxCount = 0;
  double priceCount = 0;
  int need_Hp = 0;
  int64_t timeCount_1 = 0;
  int timeCount_2 = 0;
  int needGoldCount = 1;
  int pageInt = 0;
  std::vector<AcuPoint> user_acuArr;
  std::vector<AcuEffect> effectData;

  bool autoStatusBoo = false;
  bool autoSendStatus = true;
  bool quickSendStatusBoo = false;
  bool isTequanOpen_3007 = false;
  bool isTequanOpen_3009 = false;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void addPanels(RSprite& view);
  void sendInfo();
  void sendAcupuncture(const AcuMedicine& medicine);
  void offerNeedles();
  void showInfo(const Value& content);
  void settleNeedles(const Value& content);
  void settleElixirs(const Value& content);
  void settlePills(const Value& content);
  void flyElixir(const Ref<Bitmap>& picture);
  void askToLeave();
  void leave();
  void updateTequanIcon(int id, bool open);

  Ref<CBigImages> _bigImages;
  Ref<CBigImages> pointEffects_;
  Ref<InfoSystemJump> infoJump_;
  Ref<RSprite> view_;
  Ref<hospital::TurntablePanel> turntable_;
  Ref<hospital::MedicinePanel> medicine_;
  Ref<hospital::AttributePanel> attribute_;
  Ref<hospital::PayPanel> pay_;
  Ref<hospital::TurnTableItem> item_;
  Ref<TequanIcon> autoIcon_;
  Ref<TequanIcon> quickIcon_;
  std::vector<Ref<Bitmap>> elixirPool_;
  Point elixirFrom_;
  Point elixirTo_;
};
