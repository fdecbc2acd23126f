#include "view/ui/dizi/widgets/ItemZhenwei.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InputEvents.h"
#include "ui/base/RFilter.h"

namespace {
constexpr int kOpensAtLevel = 21101;
constexpr double kLevelGap = 2;
}  // namespace

ItemZhenwei::ItemZhenwei(Ref<BitmapData> normal, Ref<BitmapData> selected, Ref<BitmapData> locked, std::string type,
                         int openLevel, LevelAt levelAt)
    : RSprite(true), type_(std::move(type)), normalLook_(normal), selectedLook_(selected), face_(add<Bitmap>(normal)) {
  if (openLevel > UserDataManager::getInstance().level) {
    face_->setBitmapData(locked);
    const Size place{face_->width(), face_->height()};
    // A longer level is set smaller to keep within the tab's width, over the plate beneath the tabs.
    const auto level =
        addLabel({}, Lan::t(kOpensAtLevel, openLevel),
                 {.size = 20, .width = place.width, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK});
    if (levelAt == LevelAt::Beneath) {
      level->setY(place.height + kLevelGap);
      return;
    }
    level->setY(place.height - level->height());
    face_->setScale(level->y() / place.height);
    face_->setX((place.width - face_->width()) / 2);
    return;
  }
  opened_ = true;
  on(Mouse::kClick, [this] {
    setSelected(true);
    emit(ZHEN_WEI_SELETED, type_);
  });
}

void ItemZhenwei::setSelected(bool selected) {
  selected_ = selected;
  // The chosen tab takes no tap, as one on it would change nothing; a locked one never takes any.
  if (opened_) setMouseEvent(!selected, InputOff::kChosen);
  face_->setBitmapData(selected ? selectedLook_ : normalLook_);
}
