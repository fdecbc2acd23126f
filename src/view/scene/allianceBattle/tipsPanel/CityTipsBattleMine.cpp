/*
 * Shows what one inspiration adds and earns, and offers it for social experience or for gold. Each
 * fill writes the values, renews two subscriptions to the cooldown events and calls showCooldown,
 * which switches the social button and its cost text. dispose cancels both subscriptions, and the
 * next fill sets them again.
 */
#include "view/scene/allianceBattle/tipsPanel/CityTipsBattleMine.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr uint32_t kTextInspireWait = 34034, kTextEffectValue = 34050, kTextEffect = 34051, kTextContribution = 34052,
                   kTextNote = 34053;
constexpr char kRed[] = "#e60000";
constexpr double kLabelX = 26, kValueGap = 8, kRowGap = 28, kNoteWidth = 270, kButtonGap = 10, kSocialX = 30,
                 kGoldX = 175, kCostGap = 56;
const LabelStyle kLabel{.color = 0xFF9878, .size = 19};
const LabelStyle kValue{.color = 0xFFFFFF, .size = 19};

}  // namespace

CityTipsBattleMine::CityTipsBattleMine(InfoABManager& manager, Ref<CBigImages> sheet)
    : CityTipsBase(CityTipsInfo::kYellow, manager, std::move(sheet)) {
  // y runs down the column, so a row's place depends on the rows above it.
  double y = kBelowBlock;
  addPicture({kLabelX - 16, y - 8}, sheet_, "tips/img_line");
  const auto effect = addLabel({kLabelX, y}, Lan::t(kTextEffect), kLabel);
  effect_ = addLabel({kLabelX + effect->textWidth() + kValueGap, y}, {}, kValue);
  y += kRowGap;
  const auto contribution = addLabel({kLabelX, y}, Lan::t(kTextContribution), kLabel);
  contribution_ = addLabel({kLabelX + contribution->textWidth() + kValueGap, y}, {}, kValue);
  y += kRowGap;
  const auto mark = addPicture({kLabelX, y}, sheet_, "tips/叹号");
  const auto note = addLabel({kLabelX + mark->width() + 6, y}, Lan::t(kTextNote),
                             {.color = 0xFFF3D6, .size = 17, .width = kNoteWidth - mark->width(), .wrap = true});
  // The taller of the note and its mark decides where the buttons go, so a note that wraps to more
  // lines pushes them down.
  y += std::max(note->textHeight(), mark->height()) + kButtonGap;
  // Makes the click handler for one way to inspire: 1 is by social experience, another value by
  // gold. The city's id is read before the tip hides.
  const auto inspire = [this](int type) {
    return [this, type] {
      const int id = info_->cityId();
      hide();
      auto* control = AllianceBattleScene::getInstance().control();
      if (!control) return;
      type == 1 ? control->inspireBySocial(id) : control->inspireByGold(id);
    };
  };
  social_ = addAt<PBmpButton>({kSocialX, y}, sheet_, "tips/阅历鼓舞", inspire(1));
  addAt<PBmpButton>({kGoldX, y}, sheet_, "tips/黄金鼓舞", inspire(2));
  socialCost_ = addAt<CAssetsTFText>({kSocialX, y + kCostGap}, "", LabelStyle{.size = 18});
  goldCost_ = addAt<CAssetsTFText>({kGoldX, y + kCostGap}, "", LabelStyle{.size = 18});
}

void CityTipsBattleMine::fill(const InfoABCity&) {
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  effect_->setHtml(RTools::textAddColor(Lan::t(kTextEffectValue, info.num_per_add_attr), kRed));
  contribution_->setHtml(RTools::textAddColor(std::to_string(info.support_add_rank), kRed));
  // support_need_source holds the social cost at index 0 and the gold cost at index 1.
  goldCost_->update(concat("{gold}", info.support_need_source[1].toInt()), 0xFFFFFF, 18);
  // The old handles are cancelled first, so that one event does not call showCooldown twice when
  // fill runs again without a dispose between.
  countUpdate_.cancel();
  countEnd_.cancel();
  countUpdate_ = listen(manager_, InfoABManager::EVENT_GUWU_COUNT_UPDATE, [this] { showCooldown(); });
  countEnd_ = listen(manager_, InfoABManager::EVENT_GUWU_COUNT_END, [this] { showCooldown(); });
  showCooldown();
}

void CityTipsBattleMine::showCooldown() {
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  const int cd = info.my_info.add_city_attr_cd;
  // With a cooldown of 30 the social button is disabled and its cost gives way to the time left;
  // at 0 it is enabled and the cost returns.
  social_->setEnabled(cd <= 0);
  socialCost_->update(cd > 0 ? Lan::t(kTextInspireWait, "#E60000", RTools::secToClockStr2(cd))
                             : concat("{social}", info.support_need_source[0].toInt()),
                      0xFFFFFF, 18);
}

// Only the subscriptions go; the labels and buttons stay for the next showing.
void CityTipsBattleMine::dispose() {
  countUpdate_.cancel();
  countEnd_.cancel();
}
