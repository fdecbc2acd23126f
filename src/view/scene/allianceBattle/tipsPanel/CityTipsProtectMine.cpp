/*
 * Adds the enter and inspire buttons below the shared block and keeps their states in step with
 * the city. setStates runs from fill and again on each EVENT_UPDATE_CITY for the shown city, so a
 * push that fills the city disables enter while the tip stands open.
 */
#include "view/scene/allianceBattle/tipsPanel/CityTipsProtectMine.h"

#include "ui/button/PBmpButton.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr double kEnterX = 30, kInspireX = 175;

}  // namespace

CityTipsProtectMine::CityTipsProtectMine(InfoABManager& manager, Ref<CBigImages> sheet)
    : CityTipsBase(CityTipsInfo::kGreen, manager, std::move(sheet)) {
  // Both buttons share this handler and differ only in the controller method it calls; the id is
  // read before the tip hides.
  const auto act = [this](void (AllianceBattleControl::*action)(int)) {
    return [this, action] {
      const int id = info_->cityId();
      hide();
      if (auto* control = AllianceBattleScene::getInstance().control()) (control->*action)(id);
    };
  };
  enter_ = addAt<PBmpButton>({kEnterX, kBelowBlock}, sheet_, "tips/进驻", act(&AllianceBattleControl::enterCity));
  inspire_ = addAt<PBmpButton>({kInspireX, kBelowBlock}, sheet_, "tips/鼓舞", act(&AllianceBattleControl::inspire));
  listen(manager_, InfoABManager::EVENT_UPDATE_CITY, [this] {
    if (!manager_.infoPanel || manager_.idCityUpdate != info_->cityId()) return;
    if (const InfoABCity* city = manager_.infoPanel->city(info_->cityId())) setStates(*city);
  });
}

void CityTipsProtectMine::fill(const InfoABCity& city) { setStates(city); }

void CityTipsProtectMine::setStates(const InfoABCity& city) {
  enter_->setEnabled(city.total_num != city.max_num);
  // Without panel data the highest bonus is unknown, and inspire stays enabled.
  inspire_->setEnabled(!manager_.infoPanel || city.num_city_add_attr != manager_.infoPanel->num_max_add_attr);
}
