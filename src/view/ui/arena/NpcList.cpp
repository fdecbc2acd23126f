#include "view/ui/arena/NpcList.h"

#include "core/FeatureKeys.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/message/RCircleLoading.h"
#include "view/guide/GuideManager.h"
#include "view/ui/arena/ItemHeroInfo.h"

namespace arena {
namespace {

constexpr double kCardPitch = 210;
constexpr int kGuide = 1021, kGuidePoint = 102102;
// Beside the first card's challenge the box would lie over the left box's points and award; above it, over the card's
// power. It points up at the button's left end from below, where the hint under the cards leaves room: within the
// button's face, as at its rounded corner it touched the card's frame, and near enough its left end that the box stops
// short of the hint's first letters, which it touched from further right.
constexpr Point kArrowTip{45, ItemHeroInfo::kButtonBottom - 10};

}  // namespace

NpcList::NpcList() : RSprite(true) {
  for (size_t i = 0; i < cards_.size(); ++i) {
    cards_[i] = addChild(make<ItemHeroInfo>(challenge), {kCardPitch * i, 0});
  }
  GuideManager::getInstance().registerTargets(*this, {{this, kGuide, kGuidePoint, kArrowTip, GuideDirection::Up}});
}

void NpcList::update(const Value& list) {
  if (!list.isContainer() || list.empty()) return;
  for (size_t i = 0; i < cards_.size() && i < list.size(); ++i) cards_[i]->udpate(list[static_cast<int>(i)]);
}

void NpcList::challenge(const Value& entry) {
  if (entry.isNull()) return;
  // The server counts the challenges left; a refusal may offer to buy more.
  RCircleLoading::send(kMatch, {playerId(), entry["match_uid"].toInt()}, {.success = [](const Value& content) {
                         Screens::open(FeatureKeys::PK,
                                       Value::object({{"pkID", content["record"]}, {"type", "arena"}}));
                       }});
}

}  // namespace arena
