#include "view/scene/city/CityEntrances.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "view/game/FramePorts.h"
#include "view/guide/GuideManager.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/MainCityBuildType.h"
#include "view/scene/houshan/QsgEntrancePanel.h"

namespace CityEntrances {
namespace {

using namespace MainCityBuildType;
using enum GuideDirection;

constexpr int kRescueInvitationPoint = 109102;
constexpr int kPointsPerGuide = 100;

struct Entrance {
  int type;
  const char* key;  // Empty where the feature has no registry key.
  std::vector<int> guidePoints = {};
  Point arrow = {};
  GuideDirection direction = None;
};

// Each arrow ends inside its building's outline, which alone takes the tap: the flag beside it takes none.
const Entrance kEntrances[] = {
    {MRT, GameManager::CELEBRITY_HOUSE, {101801, 102001, 102801}, {1562, 617}, Down},
    // Up at the foot of its gate, from the square below, as the great hall's beside it.
    {TM, GameManager::ALLIANCEUI, {202601}, {1115, 460}, Up},
    // Up at the foot of its name board, from the open square below: from above, the bubble lay on the hall's face, and
    // below, its arrow ran up between the board's two words to the hall.
    {DD, GameManager::DADIAN, {102501}, {1439, 494}, Up},
    {DZJ, GameManager::FORGE, {101001, 101201, 102701}, {640, 600}, Left},
    {CJG, "", {100801, 103301}, {925, 470}, Left},
    {KZ, GameManager::HOTEL, {101401}, {405, 530}, Left},
    {QYH, GameManager::RECRUIT, {102301, 104005, 202301, 204004}, {1030, 715}, Down},
    {WSG, GameManager::ANIMALVALLEY, {207101}, {1898, 717}, Right},  // Beside it: the bars leave no room below.
    {HSZD, GameManager::HUASHANTOP, {303101}, {1665, 255}, Up},
    {HHPS, GameManager::VOYAGE, {203301}, {332, 718}, Down},
    {WLYX, GameManager::WUYINYOUXUE, {203201, 106101}, {700, 370}, Left},
    {TTT, GameManager::PAGODA, {208001}, {2685, 525}, Right},
    {YWY, GameManager::HOSPITAL, {209001}, {2175, 595}, Right},
    {QSG, "", {108101, 309001}, {1830, 350}, Left},
    {CHENGJIUG, GameManager::ACHIEVEMENT_MAIN},
    {MRXZ, GameManager::SCENE_RECUEGIRLS, {109101}, {2563, 305}, Up},
    {MRRW, GameManager::UI_DAILY_TASK, {103401}, {565, 665}, Left},
    {QXS, GameManager::SCENE_EXCHANGE_DIZI, {209101}, {2425, 720}, Right},
};

const Entrance* find(int type) {
  const auto found = std::ranges::find(kEntrances, type, &Entrance::type);
  return found == std::end(kEntrances) ? nullptr : found;
}

}  // namespace

void enter(int buildType) {
  const Entrance* const entrance = find(buildType);
  if (!entrance) return;
  GuideManager& guide = GuideManager::getInstance();
  if (!entrance->guidePoints.empty()) guide.done(entrance->guidePoints);

  if (buildType == CJG) {
    FramePorts::openSkillChooser(*GameManager::GameUILayer);
  } else if (buildType == QSG) {
    GameManager::windowLayer->add<QsgEntrancePanel>();
  } else if (buildType == MRXZ && guide.curPointID() == kRescueInvitationPoint) {
    FramePorts::openRescueInvitation();
  } else {
    const bool toOwnAlliance = buildType == TM && UserDataManager::getInstance().alliance > 0;
    Screens::open(toOwnAlliance ? GameManager::ALLIANCE_INFO_UI : entrance->key);
  }
}

std::vector<int> guidePointsOf(int buildType) {
  const Entrance* const entrance = find(buildType);
  return entrance ? entrance->guidePoints : std::vector<int>();
}

std::optional<Point> arrowOf(int pointID) {
  for (const Entrance& entrance : kEntrances) {
    if (std::ranges::find(entrance.guidePoints, pointID) != entrance.guidePoints.end()) return entrance.arrow;
  }
  return std::nullopt;
}

std::vector<InfoGuideSingleData> guideTargets(DisplayObject& object, const std::vector<int>& points, Point arrow,
                                              GuideDirection direction, Rect face) {
  std::vector<InfoGuideSingleData> targets;
  for (const int point : points) targets.push_back({&object, point / kPointsPerGuide, point, arrow, direction, face});
  return targets;
}

// The bubble stands beside the building that its arrow points at, which the player is to find, not over it.
void registerGuideTargets(DisplayObject& buildings) {
  for (const Entrance& entrance : kEntrances) {
    const InfoMainCityBuild* const building = InfoMainCityPanel::get().getInfo(entrance.type);
    GuideManager::getInstance().registerTargets(
        buildings, guideTargets(buildings, entrance.guidePoints, entrance.arrow, entrance.direction,
                                building ? building->bounds() : Rect()));
  }
}

}  // namespace CityEntrances
