/*
 * Draws one robbery battle as a card, or a faded empty one, and opens the battle screen on a tap.
 * The constructor lays the frame and binds the tap; update() keeps the robbery and sets head,
 * picture and amounts over the frame; replay() later takes the battle's id from what was kept.
 * Each update() adds its parts anew, and the log calls it once for each card it makes.
 */
#include "view/scene/biaoju/ItemLog.h"

#include "core/GameManager.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/loaders/CImageCache.h"
#include "ui/scroll/CardPress.h"

namespace biaoju {
namespace {

constexpr char kFrame[] = "assets/images/img/img_scale9_tujian.png";
constexpr uint32_t kGainColor = 0x5DB10A;
constexpr uint32_t kLossColor = 0xE60000;
constexpr Point kHeadAt{50, 40};
constexpr double kNameLower = 20;

}  // namespace

ItemLog::ItemLog() : RSprite(true) {
  add<PGrid9BasicPanel>(kSize.width, kSize.height, Padding(15), kFrame, "img_scale9_tujian");
  bindCardPress(*this, {}, [this] { replay(); }, Axis::horizontal());
}

void ItemLog::update(std::optional<LogData> robbery) {
  robbery_ = std::move(robbery);
  setAlpha(robbery_ ? 1 : 0.5);
  // A faded card holds no robbery to replay.
  robbery_ ? setMouseEvent(true) : setMouseEvent(false, InputOff::kEmpty);
  // An empty card ends here with nothing but its frame.
  if (!robbery_) return;
  const bool gain = robbery_->type == LogData::kGain;
  const auto head = addAt<NpcColorHead>(kHeadAt);
  head->updateColor(robbery_->colors);
  head->updateIconID(robbery_->icon_id);
  head->updateName(robbery_->name, robbery_->colors);
  head->setNameOffsetY(kNameLower);
  head->updateLevel(robbery_->level);
  addAt<CImageCache>({0, 0},
                     gain ? "assets/images/ui/biaoju/log/img_dj.png" : "assets/images/ui/biaoju/log/img_bj.png");
  addAt<CImageCache>({20, 204},
                     gain ? "assets/images/ui/biaoju/log/img_get.png" : "assets/images/ui/biaoju/log/img_lost.png");
  const uint32_t color = gain ? kGainColor : kLossColor;
  addAt<CAssetsTFText>({30, 248}, concat("{silver}", RTools::numToWan(robbery_->silver)), 0, 0, color, 22);
  addAt<CAssetsTFText>({30, 278}, concat("{credit}", RTools::numToWan(robbery_->credit)), 0, 0, color, 22);
}

void ItemLog::replay() {
  if (!robbery_) return;
  // Read before the alerts are cleared, so that nothing after clearAll() depends on robbery_,
  // which dispose() empties.
  const int report = robbery_->pk_id;
  PAlertObject::manager().clearAll();
  Screens::open(
      GameManager::PK,
      Value::object(
          {{"pkID", report}, {"type", "yunbiao_log_alert"}, {"phptype", 4}, {"showAddAward", "not_showAddAward"}}));
}

// robbery_ goes too, so a replay() after this point returns at its first test.
void ItemLog::dispose() {
  RSprite::dispose();
  robbery_.reset();
}

}  // namespace biaoju
