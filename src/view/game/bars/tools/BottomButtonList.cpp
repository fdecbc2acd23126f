/*
 * Builds the row of feature buttons at the bottom, from right to left, out of a fixed table. The
 * constructor makes a button for each entry marked open and keeps it with its feature id; layOut()
 * then places those that are visible, and does so again at each level-up, when more may show.
 */
#include "view/game/bars/tools/BottomButtonList.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "ui/button/PBmpButton.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "view/game/bars/tools/ToolsBottomButtonPanel.h"
#include "view/guide/GuideManager.h"

namespace {

constexpr double kPitch = 85;
constexpr double kRowY = -90;
constexpr int kPetGuide = 2071;
constexpr int kPetPoint = 207109;

struct Feature {
  const char* image;
  int featureId;
  std::string_view key;
  std::vector<int> guidePoints = {};
};

// The order counts twice: isOpen is matched to it by index, and the buttons line up by it from the
// right. With isOpen {1, 0, 1} the first and third entries are built, at -85 and -170 if both are
// visible.
const Feature kFeatures[] = {
    {"btn_pack_", 1005, GameManager::PACK},
    {"btn_mingren_", 1002, GameManager::CELEBRITY_HOUSE, {101801, 102001, 102801}},
    {"btn_wugong_", 1003, GameManager::LIBRARY},
    {"btn_duanzao_", 1004, GameManager::FORGE, {102701}},
    {"btn_dizi_",
     1001,
     GameManager::DIZI,
     {100201, 100601, 102401, 200701, 104001, 101901, 200201, 200601, 300701, 201901, 202305, 202401, 204001, 204008}},
    {"btn_gem_", 1402, GameManager::GEM},
    {"btn_alliance_", 1006, GameManager::ALLIANCEUI},
    {"btn_animal", 5020, GameManager::PET, {kPetPoint}},
    {"btn_bamai_", 1031, GameManager::BAMAI},
    {"btn_qyh_", 1401, GameManager::RECRUIT},
    {"btn_ywy_", 6000, GameManager::HOSPITAL},
};

void openFeature(const Feature& feature) {
  if (!feature.guidePoints.empty()) GuideManager::getInstance().done(feature.guidePoints);
  // Members of an alliance go to its info screen, others to the general one.
  const bool ownAlliance = feature.key == GameManager::ALLIANCEUI && UserDataManager::getInstance().alliance > 0;
  Screens::open(ownAlliance ? GameManager::ALLIANCE_INFO_UI : std::string(feature.key));
}

}  // namespace

BottomButtonList::BottomButtonList(const std::vector<int>& isOpen, bool showEff) : RSprite(true) {
  const auto holder = add<RSprite>(true);
  // Stays null without effects, which layOut() checks for.
  if (showEff) effects_ = add<RSprite>();

  std::vector<InfoGuideSingleData> targets;
  // Stops at the shorter of the two lists, so entries beyond the end of isOpen count as closed.
  for (size_t i = 0; i < std::size(kFeatures) && i < isOpen.size(); ++i) {
    if (isOpen[i] != 1) continue;
    const Feature& feature = kFeatures[i];
    // Capturing by reference is sound because the table outlives the buttons.
    const auto button =
        holder->add<PBmpButton>(ToolsBottomButtonPanel::bigImages, feature.image, [&feature] { openFeature(feature); });
    entries_.push_back({button, feature.featureId});
    if (feature.key == GameManager::PET)
      targets.push_back({button, kPetGuide, kPetPoint, {45, 0}, GuideDirection::Down});
  }
  layOut();
  if (!targets.empty()) GuideManager::getInstance().registerTargets(*this, targets);
  listen(UserDataManager::getInstance(), UserDataManager::EVENT_LEVEL_UP, [this] { layOut(); });
}

void BottomButtonList::setTapsOnArtOnly(bool onArtOnly) {
  for (const auto& entry : entries_) entry.button->setTapsOnArtOnly(onArtOnly);
}

void BottomButtonList::layOut() {
  // Cleared first, or each level-up would add another set of effects on top.
  if (effects_) effects_->disposeChildren();
  double x = 0;
  for (const auto& [button, featureId] : entries_) {
    button->setSystemOpenID(featureId);
    // Read after the feature id is set. A hidden button takes no room: x stays, and the next one
    // closes the gap.
    if (!button->visible()) continue;
    x -= kPitch;
    button->setPosition(x, kRowY);
    if (effects_) effects_->addChild(make<MovieBigImagesTexiao>("bottomBtnEffect", x, kRowY, 0)->getRender());
  }
  // Buttons may have moved or appeared, so the guide looks again.
  GuideManager::getInstance().check();
}
