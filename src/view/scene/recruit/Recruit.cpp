/*
 * Builds a card from one hero's row in two halves, the portrait with its band and the profile
 * beside it, and shows it as a dialog. Nothing is drawn until the sheet has loaded, since both
 * halves and the title are made from it.
 */
#include "view/scene/recruit/Recruit.h"

#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/recruit/items/HeroProfile.h"

namespace {

constexpr int kWidth = 930;
constexpr int kHeight = 540;
constexpr Point kPortrait{-10, 70};
constexpr Point kBand{14, 430};
constexpr Point kInfo{310, 84};

// The portrait half.
class NpcShow : public RSprite {
 public:
  NpcShow(const Ref<CBigImages>& sheet, const Value& dizi) {
    addAt<CImageCache>(kPortrait, concat("assets/images/npc/busts/", dizi["icon_id"].toInt(), ".png"));
    addPicture(kBand, sheet, "mask4");
  }
};

// The information half.
class NpcInfo : public HeroProfile {
 public:
  NpcInfo(const Ref<CBigImages>& sheet, const Value& dizi)
      : HeroProfile({sheet, "", "assets/images/game/recruit/bg.png", {570, 130}}, RecruitedHero::read(dizi)) {
    addName(dizi["name"].toString(), dizi["colors"].toInt());
  }
};

}  // namespace

Recruit::Recruit(const Value& dizi) : RSprite(true) {
  // The row is captured by value: the sheet may arrive after the constructor has returned and the
  // caller's row is gone.
  sheet_ = DialogSheet::open(*this, "assets/images/game/recruit/1", [this, dizi] { open(dizi); });
}

void Recruit::open(const Value& dizi) {
  add<NpcShow>(sheet_, dizi);
  addAt<NpcInfo>(kInfo, sheet_, dizi);
  PAlertPanel::showPanel(this, kWidth, kHeight)->setTitle(sheet_->getBitmap("title"));
}
