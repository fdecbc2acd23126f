/*
 * Adds the gains of taking the city and an attack button below the shared block. On each update
 * fill looks up the points and the contribution by city id and colour and writes both into one
 * wrapped text. The button hides the tip and passes the city's id to the controller.
 */
#include "view/scene/allianceBattle/tipsPanel/CityTipsBattleEnemy.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr uint32_t kTextWin = 34047, kTextWinPoints = 34048, kTextWinContribution = 34049;
constexpr char kRed[] = "#e60000";
constexpr double kTextX = 20, kTextWidth = 290, kAttackX = 100, kAttackGap = 96;

}  // namespace

std::string CityTipsBattleEnemy::winText(int points, int contribution) {
  return concat(Lan::t(kTextWin), "<br>", Lan::t(kTextWinPoints, kRed, points), "<br>",
                Lan::t(kTextWinContribution, kRed, contribution));
}

CityTipsBattleEnemy::CityTipsBattleEnemy(InfoABManager& manager, Ref<CBigImages> sheet)
    : CityTipsBase(CityTipsInfo::kYellow, manager, std::move(sheet)) {
  addPicture({kTextX - 10, kBelowBlock - 8}, sheet_, "tips/img_line");
  win_ = addLabel({kTextX, kBelowBlock}, {}, {.color = 0xFFF3D6, .size = 19, .width = kTextWidth, .wrap = true});
  addAt<PBmpButton>({kAttackX, kBelowBlock + kAttackGap}, sheet_, "tips/进攻", [this] {
    // The id is read before the tip hides, so the attack does not depend on what hiding does to
    // the tip.
    const int id = info_->cityId();
    hide();
    if (auto* control = AllianceBattleScene::getInstance().control()) control->attack(id);
  });
}

void CityTipsBattleEnemy::fill(const InfoABCity& city) {
  // Without panel data the earlier text stays.
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  win_->setHtml(winText(InfoABPanel::winTable(info.win_add_alliance_rank, city.city_id, city.city_color),
                        InfoABPanel::winTable(info.win_add_user_rank, city.city_id, city.city_color)));
}
