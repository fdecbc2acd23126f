/*
 * Fills a dialog with the player's inspirations and sells the next one for gold. The constructor
 * builds the fields, writes the present values into them and then opens the dialog. A purchase
 * goes from the button through a price question to FWQwarScene, whose INSPITE_OVER event makes
 * updata() read the shared player record again. Nothing is counted up here, so the lines follow
 * that record.
 */
#include "view/scene/fwqWarScene/FWQ_War_Inspire_Panel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/activity/ServerPkEffectTb.h"
#include "model/tb/activity/ServerPkGoldEffectTb.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FwqWarPlayerCard.h"
#include "view/scene/fwqWarScene/SupportBonus.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"

namespace {

constexpr Size kDialog{710, 485};
constexpr Size kBackdrop{650, 250};
constexpr Size kScroller{430, 230};
constexpr int kGoldText = 410204, kFlowerText = 410205, kEggText = 410206;
constexpr int kBonusText = 41216, kTopLevelText = 90007, kQuestionText = 41235;
constexpr double kListX = 200, kIndent = 24, kGap = 5;
constexpr double kRowsY = 262;

constexpr double kLineStep = 32;
// On the dark backdrop.
const LabelStyle kLineStyle{.color = 0xFFF1D4, .size = 22, .width = kScroller.width - kIndent};

}  // namespace

// build() has to come before updata(), which writes into the fields that build() makes.
FWQ_War_Inspire_Panel::FWQ_War_Inspire_Panel() : RSprite(true) {
  build();
  updata();
  const auto& sheet = FWQwarScene::getInstance()._bigImages;
  setPosition(30, 56);  // Below the title.
  // Not opened at once, so that the title picture is in place before autoShow().
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kDialog.width, kDialog.height, {.open = false});
  if (sheet) dialog->setTitle(sheet->getBitmap("title_Inspire"));
  dialog->autoShow();
  // Held weakly, so this panel does not keep its dialog alive; the cancel button has to lock it
  // first.
  dialog_ = dialog;
}

void FWQ_War_Inspire_Panel::build() {
  const auto& sheet = FWQwarScene::getInstance()._bigImages;
  const auto& me = FWQwarScene::getInstance().infoFwqWarMy;
  add<PGrid9BasicPanel>(kBackdrop.width, kBackdrop.height, Padding(30), "assets/images/img/img_guid9_7.png",
                        "img_guid9_7");
  addAt<FwqWarPlayerCard>({10, 20});

  column_ = make<RSprite>(true);
  double y = 0;
  // Moves y down after a line is placed: the argument is made with the old y before the step is
  // added. The first heading stands at 0 and its two lines at 32 and 64; with the gap the second
  // heading comes at 96 + 5 = 101.
  const auto next = [&](const Ref<DisplayObject>&) { y += kLineStep; };
  next(column_->addPicture({0, y}, sheet, "inspire_txt_2"));
  nextLine_ = column_->addLabel({kIndent, y}, {}, kLineStyle);
  next(nextLine_);
  nextBonus_ = column_->addLabel({kIndent, y}, {}, kLineStyle);
  next(nextBonus_);
  y += kGap;
  next(column_->addPicture({0, y}, sheet, "inspire_txt_1"));
  goldLine_ = column_->addLabel({kIndent, y}, {}, kLineStyle);
  next(goldLine_);
  goldBonus_ = column_->addLabel({kIndent, y}, {}, kLineStyle);
  next(goldBonus_);
  // Flowers and eggs are drawn once: only the window's own inspirations change while it is open.
  ServerPkEffectTb flowers;
  // Without a player record flowers and eggs count as 0.
  flowers.setNum(me ? me->flowers() : 0);
  ServerPkEffectTb eggs;
  eggs.setNum(me ? me->eggs() : 0);
  // Each kind takes two lines, its level and then its bonus, in the order in which they stand in
  // the column.
  for (const std::string& text :
       {Lan::t(kFlowerText, SupportBonus::red(flowers.level)), SupportBonus::effectLine(kBonusText, flowers, true),
        Lan::t(kEggText, SupportBonus::red(eggs.level)), SupportBonus::effectLine(kBonusText, eggs, false)}) {
    next(column_->addLabel({kIndent, y}, text, kLineStyle));
  }
  // The ten lines and the gap make the column 10 * 32 + 5 = 325 high against 230 shown, hence the
  // scroll bar.
  add<RVScrollBar>(kListX, 10, kScroller.width, kScroller.height, column_);

  addImage({40, kRowsY}, "assets/images/img/youhua/cost.png");
  addImage({130, kRowsY + 4}, "assets/images/img/icon_gold_small.png");
  // Price and balance start at 0; updata() puts in the real numbers before the dialog opens.
  cost_ = addAt<CBmpNumEasy>({172, kRowsY + 6}, 0, 2);
  addImage({40, kRowsY + 50}, "assets/images/img/youhua/leave.png");
  addImage({130, kRowsY + 54}, "assets/images/img/icon_gold_small.png");
  balance_ = addAt<CBmpNumEasy>({172, kRowsY + 56}, 0, 0);
  inspire_ = addAt<PBmpButton>({460, kRowsY + 10}, sheet, "btn_Inspire_", [this] { inspire(); });
  addAt<PSwfLoaderButton>({275, kRowsY + 110}, StatePaths::numbered("assets/images/button/btn_big_cancel"), [this] {
    if (const auto dialog = dialog_.lock()) dialog->close();
  });
}

// Looks up two table entries: the one for the inspirations bought so far and the one for a single
// purchase more. With 3 bought, the gold lines come from 3 and the offer and its price from 4.
void FWQ_War_Inspire_Panel::updata() {
  const auto& me = FWQwarScene::getInstance().infoFwqWarMy;
  const int golds = me ? me->golds() : 0;
  ServerPkGoldEffectTb current;
  current.setNum(golds);
  goldLine_->setHtml(Lan::t(kGoldText, SupportBonus::red(current.num)));
  goldBonus_->setHtml(SupportBonus::effectLine(kBonusText, current, true));
  ServerPkGoldEffectTb coming;
  // setNum() fails when the table has no entry for that count, which means the top level is
  // reached.
  if (coming.setNum(golds + 1)) {
    nextLine_->setHtml(Lan::t(kGoldText, SupportBonus::red(coming.num)));
    nextBonus_->setHtml(SupportBonus::effectLine(kBonusText, coming, true));
    price_ = static_cast<int>(coming.need_gold);
  } else {
    // The top level; the bonus line of the last inspiration offered stays as it was.
    nextLine_->setHtml(Lan::t(kTopLevelText));
    price_ = 0;
  }
  cost_->update(price_);
  balance_->update(UserDataManager::getInstance().gold);
  // Off at the top level, where price_ is 0 and there is nothing left to buy.
  inspire_->setEnabled(coming.hasData);
}

void FWQ_War_Inspire_Panel::inspire() {
  // The question names the price that updata() last stored; the request goes out only after the
  // player agrees.
  RAlert::showGold(Lan::t(kQuestionText), price_, guard([this] {
                     FWQwarScene& hub = FWQwarScene::getInstance();
                     // The listener is set before the request is sent, so the answer cannot come
                     // unheard. It cancels itself on the first event, and each purchase sets a new
                     // one.
                     waiting_ = listen(hub, FWQwarScene::INSPITE_OVER, [this] {
                       waiting_.cancel();
                       updata();
                     });
                     hub.sendGoldInspire();
                   }),
                   kReminderKey);
}
