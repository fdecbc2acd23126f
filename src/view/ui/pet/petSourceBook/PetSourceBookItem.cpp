/*
 * Draws a row whose background and type picture are fixed at construction, while update() replaces
 * only the values. The type decides which attributes appear, by way of
 * PetRules::shownAttributes(), and the table row supplies their numbers.
 */
#include "view/ui/pet/petSourceBook/PetSourceBookItem.h"

#include "model/tb/pet/PetTb.h"
#include "platform/data/Strings.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/PetRules.h"
#include "view/ui/pet/petSourceBook/PetSourceBookPanel.h"

namespace {

constexpr double kWidth = 450;
constexpr double kHeight = 45;
constexpr double kTallHeight = 85;
constexpr Point kFirstAt{110, 6};
constexpr double kPitch = 160;
constexpr double kSecondLineX = 110;
constexpr double kTextAfterIcon = 50;

// Any key not named here gives in_force, so a new attribute needs a line of its own.
int valueOf(const PetTb& row, std::string_view key) {
  if (key == "hp") return row.hp;
  if (key == "attack") return row.attack;
  if (key == "defense") return row.defense;
  if (key == "shenfa") return row.shenfa;
  if (key == "bone") return row.bone;
  return row.in_force;
}

}  // namespace

PetSourceBookItem::PetSourceBookItem(int type) : type_(type) {
  add<PGrid9BasicPanel>(kWidth, type == 3 ? kTallHeight : kHeight, Padding(10), "assets/images/img/petSourceBookBg");
  // The picture is looked up only now: a row built before the catalogue has set its sheet stays
  // without one.
  if (const auto& sheet = PetSourceBookPanel::bigImages)
    addChild(sheet->getBitmap(concat("sourceBook/type", type)), {14, 6});
  // A layer apart, so that update() can empty it without touching the background or the type
  // picture.
  values_ = add<RSprite>();
}

void PetSourceBookItem::update(const Ref<PetTb>& row) {
  values_->disposeChildren();
  if (!row) return;
  const PetControl& control = *PetUI::getInstance().control;
  // The third attribute of the third type takes a second line.
  for (int i = 0; const std::string_view key : PetRules::shownAttributes(type_)) {
    // The first two stand side by side at x 110 and 270, y 6; the third is at x 110, y 46, which
    // is why type 3 has the taller background. A fourth would land on the third.
    const Point at = i < 2 ? kFirstAt + Point{kPitch * i, 0} : Point{kSecondLineX, kFirstAt.y + 40};
    ++i;
    control.getAttrIcon(*values_, key, at.x, at.y);
    values_->addLabel(at + Point{kTextAfterIcon, -2}, concat("+", valueOf(*row, key)), {.color = 0xFF490B, .size = 25});
  }
}
