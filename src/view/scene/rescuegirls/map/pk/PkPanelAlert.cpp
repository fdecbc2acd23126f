/*
 * Builds the battle panel from one stage record: two fighter cards slide in from the sides, a row
 * below offers the player's fighters, and the fight button fades in once the right card is in
 * place. build lays out the parts and ends in bindStage, which reads the fighters from att_info
 * and the defender from def_info. A change in the row goes through showFighter, which fills the
 * left card and sets chosen_, the position that fight sends. The answer updates the wallet and
 * opens the replay.
 */
#include "view/scene/rescuegirls/map/pk/PkPanelAlert.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/common/XiakeInfoExt.h"
#include "view/scene/rescuegirls/map/pk/SelectNpcBox.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kCostText = 1051;
constexpr Size kBlock{850, 520};
constexpr double kCardsY = 20, kRightCard = 600, kSlideFrom = 100, kCardScale = 0.72;
constexpr Point kRow{-30, 410};
constexpr Point kFight{330, 150};
constexpr auto kCardSlide = 0.75s, kFightFade = 0.5s;

}  // namespace

PkPanelAlert::PkPanelAlert(const Value& stage, Arg<CBigImages> bigImages, Action onClose)
    : BasicPanelAlert("PkPanelAlert"), stage_(stage), onClose_(std::move(onClose)) {
  // The row's cells hold no sheet of their own and read this static as they draw, so it must be
  // set before build fills the row.
  BigImages = bigImages.get();
}

void PkPanelAlert::sortFighters(std::vector<Ref<VoXiake>>& fighters) {
  // Health 300 at position 2, 300 at position 5 and 0 at position 9 come out as 5, 2, 9. The
  // fallen thus end up last, and the front one is the panel's first choice.
  std::stable_sort(fighters.begin(), fighters.end(), [](const auto& a, const auto& b) {
    if (a->cur_hp != b->cur_hp) return a->cur_hp > b->cur_hp;
    return a->pos_id > b->pos_id;
  });
}

void PkPanelAlert::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  graphics().clear().fillRect({0, 0, width, height}, 0x000000, 0.9);
  add<PSwfBitmap>("assets/images/ui/rescuegirls/common/bg3.jpg", 0, 0,
                  [width, height](PSwfBitmap& picture) { picture.setSize(width, height); });
  // Cards, row and fight button are placed relative to this centred block: a 1250 by 720 stage
  // puts it at (200, 100).
  const auto block = addAt<RSprite>({(width - kBlock.width) / 2, (height - kBlock.height) / 2}, true);
  left_ = block->addAt<XiakeInfoExt>({-kSlideFrom, kCardsY}, true, BigImages);
  right_ = block->addAt<XiakeInfoExt>({kRightCard + kSlideFrom, kCardsY}, false, BigImages);
  for (const auto& card : {left_, right_}) card->setScale(kCardScale);
  tween(left_, kCardSlide, {.x = 0}, {.ease = Ease::BackOut});

  row_ = block->addAt<PMoveBoxPanel<SelectNpcBox>>(kRow, SlidingLayout{.box = SelectNpcBox::kSize, .showNum = 3});
  listen(row_, SlidingList::EVENT_BOX_CHANGE, [this] {
    if (const auto box = row_->curBox(); box && !box->isNull()) showFighter(box->data()->pos_id);
  });

  fightGroup_ = block->addAt<RSprite>(kFight, true);
  fightGroup_->addPicture({}, BigImages, "对战按钮墨底");
  fightGroup_->addAt<PBmpButton>({10, 20}, BigImages, "btn_pk", [this] { fight(); });
  fightGroup_->addAt<CAssetsTFText>({14, 130}, concat(Lan::t(kCostText), " {wuhun}", stage_["need_wuhun"].toInt()), 0,
                                    0, 0xFFF1D4, 24, true);
  fightGroup_->setVisible(false);
  fightGroup_->setAlpha(0);
  // The fight button stays invisible until the right card has slid from 700 to 600, so it is fully
  // shown 1.25 seconds after the panel is built.
  tween(right_, kCardSlide, {.x = kRightCard}, {.ease = Ease::BackOut, .onComplete = [this] {
                                                  fightGroup_->setVisible(true);
                                                  tween(fightGroup_, kFightFade, {.alpha = 1});
                                                }});

  addAt<PSwfLoaderButton>(
      {StageArea::shown().width - 90, 0},
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"}, [this] {
        // dispose empties onClose_, so the callback runs from a local copy that stays alive even
        // if the callback itself closes the panel.
        const Action onClose = onClose_;
        if (onClose) onClose();
        dispose();
      });
  // Comes last because it fills the cards and the row made above.
  bindStage();
}

void PkPanelAlert::bindStage() {
  for (const Value& row : stage_["att_info"]) {
    const auto fighter = make<VoXiake>(row);
    fighters_.push_back(fighter);
    byPos_[fighter->pos_id] = fighter;
  }
  if (!fighters_.empty()) {
    sortFighters(fighters_);
    row_->setData(fighters_);
    // Called directly, so the left card and chosen_ are set whether or not setData raises the
    // row's change event.
    showFighter(fighters_.front()->pos_id);
  }
  if (stage_["def_info"].isObject()) {
    right_->updateData(make<VoXiake>(stage_["def_info"]), stage_["def_info"]["alliance_name"].toString());
  }
}

void PkPanelAlert::showFighter(int pos) {
  const auto found = byPos_.find(pos);
  // An unknown position leaves both the card and chosen_ as they were, so the two stay in step.
  if (found == byPos_.end()) return;
  left_->updateData(found->second, stage_["alliance_name"].toString(), found->second->is_stop > 0);
  chosen_ = pos;
}

void PkPanelAlert::fight() {
  if (stage_.isNull()) return;
  RCircleLoading::send(GIRLSERVICE_DOPK, {playerId(), chosen_},
                       {.success = [replay = guard([](const Value& content) {
                                      Screens::open(GameManager::PK, Value::object({{"pkID", content["pk_id"]},
                                                                                    {"type", kBattleType},
                                                                                    {"showHelp", "not_showHelp"}}));
                                    })](const Value& content) {
                         Wallet::setBalance(UserDataManager::TYPE_WUHUN, content["wuhun_bal"]);
                         replay(content);
                       }});
}

void PkPanelAlert::dispose() {
  BasicPanelAlert::dispose();
  // A static would otherwise keep the sheet referenced after the panel has gone.
  BigImages = nullptr;
  fighters_.clear();
  byPos_.clear();
  left_ = right_ = nullptr;
  row_ = nullptr;
  fightGroup_ = nullptr;
  onClose_ = nullptr;
}

}  // namespace rescuegirls
