#include "view/scene/library/panels/BookPanel.h"

#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/library/LibraryScene.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"

namespace {

constexpr Point kNameAt{111, 12};
constexpr Size kName{30, 160};
constexpr Point kIconAt{30, 42};
constexpr Point kMarkAt{4, 2};

}  // namespace

BookPanel::BookPanel(Ref<InfoSkillEntry> entry) : RSprite(true), data_(std::move(entry)) {
  ICultivationImages& sheet = LibraryScene::getInstance();
  skillTb_ = getTb<SkillTb>(data_->skillId());
  const int quality = data_->shownQuality();
  if (skillTb_) skillTb_->colors = quality;
  addChild(sheet.getB(concat("cangJingge/book_", quality)));
  if (skillTb_) {
    // Down the spine: the label is laid out as a line as long as the spine, then turned.
    const auto name = addLabel({}, escapeHtml(skillTb_->name()),
                               {.color = RTools::getTFColor(quality),
                                .size = 24,
                                .bold = true,
                                .width = kName.height,
                                .align = TextAlign::Center});
    name->setRotation(90);
    name->setPosition(kNameAt.x + kName.width, kNameAt.y);
    const auto icon = addAt<ItemSkillTbBox>(kIconAt, skillTb_, 0, 0, 1, false);
    icon->setMouseEvent(false);
  }
  if (data_->is_new == 1) {
    newMark_ = addChild(sheet.getB("cangJingge/新", kMarkAt.x, kMarkAt.y));
    tap_ = on(Mouse::kClick, [this] { clearNewMark(); });
  } else if (data_->is_max_level == 1) {
    topMark_ = addChild(sheet.getB("cangJingge/顶级", kMarkAt.x, kMarkAt.y));
  }
}

void BookPanel::clearNewMark() {
  // Its own empty handler, so that the answer does not go on to the open screens.
  RCircleLoading::send("UserSkillService.changeNewSkill", {playerId(), data_->system_skill_id}, {.success = [] {}});
  // At once: the mark goes and the request is sent once per book, whatever the answer.
  if (newMark_) newMark_->removeFromParent();
  newMark_.reset();
  data_->is_new = 0;
  tap_.cancel();
}

void BookPanel::dispose() {
  RSprite::dispose();
  newMark_.reset();
  topMark_.reset();
  tap_.cancel();
}
