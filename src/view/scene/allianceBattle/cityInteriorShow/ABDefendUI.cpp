/*
 * Builds the screen of a stationed player and keeps it up to date from the battle's record. show
 * notes the city and hands over to build, which creates the parts, listens to the manager and then
 * runs both refreshes once, so that the parts hold data before the first event. A change of
 * members goes to the figures inside, a change of a city to the list and the inspire button.
 * dispose brings the singleton back to its unshown state, so that show can build it anew.
 */
#include "view/scene/allianceBattle/cityInteriorShow/ABDefendUI.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/allianceBattle/ABWidgets.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorInfo.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorName.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorShow.h"
#include "view/scene/allianceBattle/rankAward/ABdefendAward.h"

namespace {

constexpr char kMusic[] = "allianceBattle_defend";
constexpr double kInteriorY = 80, kInteriorYLow = 10;  // The second on a stage 640 high.
constexpr Point kCitiesAt{10, 100};
constexpr double kInspireFromRight = 110, kInspireY = 80;
constexpr double kNewsWidth = 710, kNewsY = 90;
constexpr double kAwardFromRight = 175, kAwardY = 180;

}  // namespace

void ABDefendUI::show(Sprite& parent, const Value&) {
  if (shown_) return;
  auto& scene = AllianceBattleScene::getInstance();
  // Nothing is marked or built until the manager, its panel and the preloaded figures are there,
  // so a call that comes too early can be repeated later.
  if (!scene.infoManager() || !scene.infoManager()->infoPanel || !scene.listPlayer()) return;
  shown_ = true;
  setMouseEvent(true);
  manager_ = scene.infoManager();
  cityId_ = scene.infoManager()->infoPanel->my_info.city_id;
  build();
  parent.addChild(*this);
}

void ABDefendUI::build() {
  auto& scene = AllianceBattleScene::getInstance();
  InfoABManager& manager = *scene.infoManager();
  const auto sheet = scene.bigImages();
  const double width = GameManager::windowsWidth;
  SoundManager::getInstance().playBackSound(kMusic);
  interior_ =
      addAt<CityInteriorShow>({0, GameManager::stageHeight == 640 ? kInteriorYLow : kInteriorY}, *scene.listPlayer());
  cities_ = addAt<CityInteriorInfo>(kCitiesAt, sheet);
  inspire_ = addAt<PBmpButton>({width - kInspireFromRight, kInspireY}, sheet, "defend/鼓舞", [this] {
    if (const auto control = AllianceBattleScene::getInstance().control()) control->inspire(cityId_);
  });
  // Centred, unless that would lay the news over the city list.
  const double newsX = std::max(std::floor((width - kNewsWidth) / 2), kCitiesAt.x + CityInteriorName::kWidth - 20);
  // On a window 1000 wide centring gives 145, so the news stands at 10 + 250 - 20 = 240; at 1400
  // it is centred at 345.
  addAt<ABTopScrollPanel>({newsX, kNewsY}, 2, manager, sheet);
  addAt<ABdefendAward>({width - kAwardFromRight, kAwardY}, manager, sheet);
  listen(manager, InfoABManager::EVENT_CITY_NPC_CHANGE, [this] { membersChanged(); });
  listen(manager, InfoABManager::EVENT_UPDATE_CITY, [this] { cityChanged(); });
  membersChanged();
  cityChanged();
}

void ABDefendUI::membersChanged() {
  const auto manager = manager_.lock();
  if (!manager || !manager->infoPanel) return;
  const auto found = manager->infoPanel->all_member.find(manager->infoPanel->my_info.city_id);
  // A city with no entry counts as empty: the view gets an empty list and sends its figures out.
  interior_->update(found == manager->infoPanel->all_member.end() ? std::vector<InfoABCityMember>() : found->second);
}

void ABDefendUI::cityChanged() {
  const auto manager = manager_.lock();
  if (!manager || !manager->infoPanel) return;
  const InfoABPanel& info = *manager->infoPanel;
  // One call redraws one row, so the list takes a pass for each city; an id with no record is
  // skipped.
  for (int id = 1; id <= InfoABPanel::kCities; ++id) {
    if (const InfoABCity* city = info.city(id)) cities_->update(*city, info, info.my_info.city_id);
  }
  const InfoABCity* mine = info.city(cityId_);
  inspire_->setEnabled(!mine || mine->num_city_add_attr != info.num_max_add_attr);
}

void ABDefendUI::close() {
  removeFromParent();
  dispose();
}

void ABDefendUI::dispose() {
  // The old flag is kept while the new one is cleared, so a dispose without a show leaves the
  // music alone.
  const bool wasShown = std::exchange(shown_, false);
  RSprite::dispose();
  interior_ = nullptr;
  cities_ = nullptr;
  inspire_ = nullptr;
  manager_ = nullptr;
  if (wasShown) SoundManager::getInstance().setDefaultBackSound();
}
