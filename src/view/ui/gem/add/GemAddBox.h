// The hole board: the chosen piece among its six holes, a label of each hole's gem, the awls and the gold, and the
// button that opens the next locked hole. It inlays the gem picked in the strip.
#pragma once

#include <array>

#include "platform/data/Value.h"
#include "ui/base/RUIComponent.h"
#include "view/ui/gem/GemItemCircle.h"

struct InfoGem;
struct InfoEquip;
class ItemMatterTbBox;
class PBmpButton;
class TextField;

// One hole: -2 where the piece has none, -1 locked, 0 empty, or the id of the gem set in it.
class EquipGemCircleIcon : public GemItemCircle {
 public:
  static constexpr int kMissing = -2;

  EquipGemCircleIcon();
  void updateGem(int state);

  int gemId = kMissing;
  Ref<InfoGem> infoGem;  // Of the gem set in it.

 private:
  Ref<DisplayObject> ground_, lock_, missing_;
};

// The bonuses of one hole's gem, with what floats when it is set or taken out.
class EquipAdditionBar : public RSprite {
 public:
  explicit EquipAdditionBar(int index) : index_(index) {}

  void update(int state);
  void floatMessages();
  // "+1.5%", from hundredths of a per cent.
  static std::string percent(int hundredths);
  // The bonuses of a gem: its six base attributes above 0, in the order of the labels.
  static std::vector<std::pair<const char*, int>> bonusesOf(int gemId);

 private:
  void place(int rows);

  int index_;
  int state_ = -1;
  std::vector<std::string> inlaid_, removed_;
};

class GemAddBox : public RUIComponent {
 public:
  static constexpr char kInlay[] = "GemService.xiangQian";

  GemAddBox();

 private:
  void showEquip();
  void inlay();
  void inlaid(const Ref<InfoEquip>& piece, const Ref<InfoGem>& gem);
  void takenOut();
  void opened();
  void placeOpenButton();

  std::array<Ref<EquipGemCircleIcon>, 6> holes_;
  std::array<Ref<EquipAdditionBar>, 6> labels_;
  Ref<ItemMatterTbBox> equip_;
  Ref<TextField> awls_;
  Ref<PBmpButton> open_;
};
