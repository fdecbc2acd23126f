/*
 * Turns the server's reply into a flat row of cards and shows it under the title and the back
 * button. onShow lays out the page first, then asks entries for the cards and passes them to the
 * panel. Fights and round outcomes share one list, and the card class tells them apart.
 */
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Scene.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Item.h"
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FWQwarScene3D.h"
#include "view/scene/fwqWarScene/TitleWithGroup.h"

namespace {

constexpr int kRounds = 6;
constexpr double kLeftShift = 60;

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

// A plain value counts as empty too, not only a container without items.
bool isEmpty(const Value& value) { return !value.isContainer() || value.size() == 0; }

}  // namespace

std::vector<Value> FWQ_WAR_My_Match_Information_Scene::entries(const Value& reply) {
  const Value& status = reply["status"];
  if (isEmpty(status) || isEmpty(reply["list"])) return {};
  std::vector<Value> fights(reply["list"].begin(), reply["list"].end());
  // The sort must be stable, as fights of the same round keep the server's order.
  std::ranges::stable_sort(fights, {}, [](const Value& fight) { return fight["pk_round"].toInt(); });
  std::vector<Value> cards;
  for (int round = 1; round <= kRounds; ++round) {
    // Two fights in round 1 (won) and one in round 2 (lost) give: fight, fight, {1, true}, fight,
    // {2, false}. A fight whose round lies outside 1 to 6 is left out.
    for (const Value& fight : fights) {
      if (fight["pk_round"].toInt() == round) cards.push_back(fight);
    }
    // A text, or nothing, is no outcome yet.
    if (status[round].isNumber()) {
      cards.push_back(Value::object({{"now_round", round}, {"winBoo", status[round].toInt() == 1}}));
    }
  }
  return cards;
}

void FWQ_WAR_My_Match_Information_Scene::onShow(const Value& reply) {
  hub().changeBgHandler(FWQwarScene3D::kFightsBg);
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();
  addTitleWithGroup(*view_, hub()._bigImages, "title_myMatchInformation", hub().panrGroupID);
  view_->add<PSwfLoaderButton>("assets/images/button/button_back_up.swf", "assets/images/button/button_back_down.swf",
                               "", shown.width - 110, 10, [] { hub().initWarLsitSever(); });
  const std::vector<Value> cards = entries(reply);
  // Without cards the title and the way back still stand, and strip_ stays null.
  if (cards.empty()) return;
  strip_ = view_->add<FWQ_WAR_My_Match_Information_Panel>();
  strip_->initPanel(hub()._bigImages);
  strip_->update(cards);
  // Centred by the fixed width of the strip, then moved left: on a width of 1250 that is 150 - 60
  // = 90.
  strip_->setPosition(std::floor((shown.width - FWQ_WAR_My_Match_Information_Panel::shownWidth()) / 2) - kLeftShift,
                      std::floor((shown.height - FWQ_WAR_My_Match_Information_Item::kSize.height) / 2));
}

void FWQ_WAR_My_Match_Information_Scene::dispose() {
  BasicScene::dispose();
  view_ = nullptr;
  strip_ = nullptr;
}
