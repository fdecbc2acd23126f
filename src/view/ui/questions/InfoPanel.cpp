/*
 * Lays out the introduction from top to bottom in its constructor, from the questionnaire's data
 * and the sheet that QuestionAlert shares. The sheet has to be set before a panel is made. Nothing
 * is updated later: the start button only calls the action handed in, and the window then swaps
 * the panel.
 */
#include "view/ui/questions/InfoPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Date.h"
#include "ui/award/ItemShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/questions/QuestionAlert.h"

namespace {

constexpr Point kTitleFontAt{50, 80};
constexpr Rect kDescription{50, 120, 800, 120};
constexpr Point kTimeAt{50, 250};
constexpr Point kAwardAt{50, 290};
constexpr Point kFrameAt{45, 330};
constexpr Size kFrame{785, 165};
constexpr PageLayout kRewards{4, 1, {220, 150}, {745, 150}};
// 20 to the right of the frame's corner and 10 below it.
constexpr Point kRewardsAt{65, 340};
constexpr double kDotsHigher = 60;
constexpr Point kStartAt{350, 510};
constexpr uint32_t kMoment = 19011, kRewardsText = 19010;
constexpr int kRewardStyle = 5;

}  // namespace

// One reward of the questionnaire.
class ItemPage : public BasicPageRender<DropRecord> {
 protected:
  void render() override {
    // A cell can be rendered again with other data, so the old item goes first; a cell without
    // data stays empty.
    disposeChildren();
    if (isNull()) return;
    if (const auto item = RGetDropItem::getDropItem(data())) addAt<ItemShow>({40, 10}, item, kRewardStyle);
  }
};

std::string InfoPanel::momentText(double seconds) {
  // The time comes in seconds and the date is made from milliseconds: 1.5 becomes 1500.
  const Date local = Date::local(static_cast<std::int64_t>(seconds * 1000));
  return Lan::t(kMoment, local.month, local.day, local.hour);
}

InfoPanel::InfoPanel(const Value& content, Action onStart) : RSprite(true) {
  const Ref<CBigImages>& sheet = QuestionAlert::bigImages;
  addPicture(kTitleFontAt, sheet, "home/title_font");
  addLabel({kDescription.x, kDescription.y}, content["wenda_info"]["content"].toString(),
           {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kDescription.width, .wrap = true});
  const auto time = addPicture(kTimeAt, sheet, "home/title_time");
  const Value& period = content["wenda_info"];
  // The text starts 10 past the measured edge of the title picture, so it follows that picture's
  // width.
  addLabel({time->bounds().right() + 10, kTimeAt.y},
           momentText(period["starttime"].toNumber()) + "--" + momentText(period["endtime"].toNumber()),
           {.color = ColorManager::TXT_COLOR_BLACK, .size = 22});
  const auto award = addPicture(kAwardAt, sheet, "home/title_award");
  addLabel({award->bounds().right() + 10, kAwardAt.y}, Lan::t(kRewardsText),
           {.color = ColorManager::TXT_COLOR_BLACK, .size = 22});
  addAt<PGrid9Panel>(kFrameAt, kFrame.width, kFrame.height, "img_guid9_4");
  addPicture(kFrameAt, sheet, "home/huawen");
  const auto mirrored = addPicture({kFrameAt.x + kFrame.width, kFrameAt.y}, sheet, "home/huawen");
  // The flip is about the picture's own origin, so it is placed at the frame's right edge, 45 +
  // 785 = 830, and extends left from there.
  mirrored->setScaleX(-1);
  const auto rewards = addAt<RPageMovePanel<ItemPage>>(kRewardsAt, kRewards);
  // Negated because y grows downwards and the constant counts upwards.
  rewards->setDianOffsetY(-kDotsHigher);
  rewards->setData(std::vector<DropRecord>(DropList(content["award"])));
  addAt<PBmpButton>(kStartAt, sheet, "home/btn_start", [onStart = std::move(onStart)] { onStart(); });
}
