/*
 * Builds the whole bonus window in its constructor, from the player's record that the hub holds at
 * that moment. The three counts go into effect tables, which supply both the lines of the scrolled
 * column and the total under it. The dialog is opened last, around the finished content.
 */
#include "view/scene/fwqWarScene/FWQ_War_My_Attribute_Panel.h"

#include "core/Lan.h"
#include "model/tb/activity/ServerPkEffectTb.h"
#include "model/tb/activity/ServerPkGoldEffectTb.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FwqWarPlayerCard.h"
#include "view/scene/fwqWarScene/SupportBonus.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"

namespace {

constexpr Size kDialog{710, 400};
constexpr Size kBackdrop{650, 200};
constexpr Size kScroller{430, 180};
constexpr int kGoldText = 410204, kFlowerText = 410205, kEggText = 410206;
constexpr int kBonusText = 41216, kTotalText = 41204;
constexpr double kListX = 200, kIndent = 24, kLineGap = 5;

}  // namespace

FWQ_War_My_Attribute_Panel::FWQ_War_My_Attribute_Panel() : RSprite(true) {
  const FWQwarScene& hub = FWQwarScene::getInstance();
  const auto& sheet = hub._bigImages;
  const auto& me = hub.infoFwqWarMy;
  ServerPkGoldEffectTb gold;
  // Without a record the counts are 0 and the window still opens. setNum has to come before the
  // lines and totals below, which read the tables.
  gold.setNum(me ? me->golds() : 0);
  ServerPkEffectTb flowers;
  flowers.setNum(me ? me->flowers() : 0);
  ServerPkEffectTb eggs;
  eggs.setNum(me ? me->eggs() : 0);

  add<PGrid9BasicPanel>(kBackdrop.width, kBackdrop.height, Padding(30), "assets/images/img/img_guid9_7.png",
                        "img_guid9_7");
  addAt<FwqWarPlayerCard>({10, 6});

  const auto column = make<RSprite>(true);
  // The width leaves out the indent, so that an indented line, 24 + 406 px, still ends at the
  // scroller's 430.
  const LabelStyle style{.color = 0xFFF1D4, .size = 22, .width = kScroller.width - kIndent};  // On the dark backdrop.
  const std::string lines[] = {
      Lan::t(kGoldText, SupportBonus::red(gold.num)),
      // The gold formation bonus is written whole, as the server rounds it.
      SupportBonus::effectLine(kBonusText, gold, true, 0),
      Lan::t(kFlowerText, SupportBonus::red(flowers.level)),
      SupportBonus::effectLine(kBonusText, flowers, true),
      Lan::t(kEggText, SupportBonus::red(eggs.level)),
      SupportBonus::effectLine(kBonusText, eggs, false),
  };
  double y = 0;
  // Lines come in pairs, a count at the left edge and its bonus indented below it. The bound has
  // to match the number of entries in lines.
  for (int i = 0; i < 6; ++i) {
    const auto text = column->addLabel({i % 2 == 1 ? kIndent : 0, y}, lines[i], style);
    // Uses the height as drawn, so a line that wraps pushes the next ones down: a text 52 px high
    // puts the next 57 px lower.
    y += text->height() + kLineGap;
  }
  add<RVScrollBar>(kListX, 10, kScroller.width, kScroller.height, column);

  const auto heading = addPicture({kListX, kBackdrop.height + 8}, sheet, "inspire_txt_3");
  const auto [base, formation] = SupportBonus::totals(gold, flowers, eggs);
  addLabel(
      {kListX, heading->y() + heading->height() + 4}, SupportBonus::line(kTotalText, base, formation, true, 0, 0),
      {.color = 0x530E06, .size = 24, .bold = true, .width = kBackdrop.width - kListX});  // To the backdrop's edge.

  setPosition(30, 60);  // Below the title.
  // Stays closed until the title is set, which is left out when the sheet is null.
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kDialog.width, kDialog.height, {.open = false});
  if (sheet) dialog->setTitle(sheet->getBitmap("title_my"));
  dialog->autoShow();
}
