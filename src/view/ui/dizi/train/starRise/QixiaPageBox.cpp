/*
 * Draws one hero of the star rise's list and passes his tick on to the shared controller. The
 * controller's change event comes back to each box, which locks or frees itself by whether enough
 * heroes are ticked. A hero who is not free to go gets a picture in place of the check box, and
 * one who still carries something is refused when ticked.
 */
#include "view/ui/dizi/train/starRise/QixiaPageBox.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/alert/RAlert.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/rtools/Display.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"
#include "ui/tips/disciple/TipsDiziTeji.h"

namespace {

enum Text { kNoCombinations = 21080, kCarriesThings = 2001101, kHoldsInnerArt = 2001102 };

constexpr int kOrdinaryHero = 2;  // The `type` of one who may be given up.
constexpr double kWidth = 176;
constexpr Point kCardAt{36, 16};
constexpr Point kNameAt{4, 140};
constexpr Size kTipArea{kWidth, 170};
constexpr Point kTraitAt{12, 178};
constexpr Point kCombinationsAt{12, 214};
constexpr Point kChoiceAt{63, 254};

}  // namespace

QixiaPageBox::QixiaPageBox(Ref<CBigImages> sheet, Ref<QixiaListController> controller)
    : sheet_(std::move(sheet)), controller_(std::move(controller)) {
  // Registered once for the life of the page box, not in render(), which runs anew for each hero
  // and would add a listener every time.
  listen(controller_, Events::kChange, [this] { followLock(); });
}

void QixiaPageBox::render() {
  disposeChildren();
  // The old check box went with the children. Dropping the reference keeps followLock() from
  // working on it, above all when the new entry is empty and render() stops here.
  box_.reset();
  if (isNull()) return;
  addPicture({}, sheet_, "qixia_bg");
  addCard(data());
  addTraits(*data());
  addChoice(*data());
}

void QixiaPageBox::addCard(const Ref<InfoDiziNpc>& hero) {
  const auto card = addAt<NpcColorHead>(kCardAt);
  card->updateColor(hero->colors);
  card->updateStar(toInt(hero->rate));
  card->updateLevel(hero->level);
  // The sect leader's portrait goes by his chosen icon, that of others by their system id.
  hero->type == InfoDiziNpc::kSectLeader ? card->updateIconID(hero->iconID) : card->updateSystemID(hero->systemNpcID);
  addChild(RTextField::nameOnDark(kNameAt, hero->npcName, RTools::getTipsTFColor(hero->colors),
                                  {.size = 22, .width = kWidth - 2 * kNameAt.x, .align = TextAlign::Center}));
  // A transparent sheet over the upper 170 units opens the tooltip. It ends above the check box at
  // 254, which thus keeps its own clicks.
  addChild(RTools::getAlphaSprite(true, kTipArea.width, kTipArea.height))->setTipsFun([hero] {
    return BasicTips::open<TipsDiziTeji>(make<InfoTipsDiziTeji>(*hero));
  });
}

void QixiaPageBox::addTraits(const InfoDiziNpc& hero) {
  const LabelStyle style{.color = ColorManager::TXT_COLOR_WHITE, .size = 18, .width = 126};
  if (const auto trait = getTb<BuffTb>(hero.special_buff_id)) {
    addChild(RTools::getBuffIconByIconId(trait->icon_id), kTraitAt);
    addLabel(kTraitAt + Point(32, 1), RTools::withRankColored(trait->name()), style);
  }
  if (hero.dizi_buff.empty()) addLabel(kCombinationsAt, Lan::t(kNoCombinations), style);
  // More than three icons move closer together to stay within the box: at a pitch of 25 the fifth
  // starts at 12 + 4 * 25 = 112, where 30 would put it at 132 of 176.
  const int pitch = hero.dizi_buff.size() > 3 ? 25 : 30;
  for (int index = 0; const int buff : hero.dizi_buff) {
    addChild(RTools::getBuffIconByBuffId(buff), kCombinationsAt + Point(index++ * pitch, 0));
  }
}

void QixiaPageBox::addChoice(const InfoDiziNpc& hero) {
  if (hero.type != kOrdinaryHero) {
    addPicture(kChoiceAt, sheet_, hero.type == InfoDiziNpc::kSectLeader ? "qixia_leader" : "qixia_fighting");
    return;
  }
  box_ = addAt<RBmpCheckBox>(kChoiceAt, sheet_->getBitmapData("qixia_check_1"), sheet_->getBitmapData("qixia_check_2"),
                             sheet_->getBitmapData("qixia_check_3"));
  box_->moveClickNum = Tap::kTravel;
  listen(box_, RCheckBox::CHANGE_EVENT, [this] { tick(); });
  // A box made after enough heroes were ticked has missed the change event, so it takes over the
  // lock here.
  followLock();
}

void QixiaPageBox::tick() {
  const InfoDiziNpc& hero = *data();
  // Things carried come before the inner art, so a hero with both gets the message about the
  // things. In either case the tick is taken back and the controller does not hear of him.
  const bool carriesThings = hero.has_zhuangbei || hero.has_skill;
  if (!carriesThings && !hero.has_xinfa) return controller_->setSelect(hero.npcID, box_->selected());
  box_->setSelected(false);
  RAlert::showMsgTip(Lan::t(carriesThings ? kCarriesThings : kHoldsInnerArt));
}

void QixiaPageBox::followLock() {
  // Only unticked boxes are locked. With a need of 2, the second tick disables the others, while
  // the two ticked ones stay usable; unticking one frees them all again.
  if (box_ && !box_->selected()) box_->setEnabled(!controller_->isComplete());
}
