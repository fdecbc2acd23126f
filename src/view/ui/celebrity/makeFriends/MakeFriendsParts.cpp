/*
 * The pager turns a page number into an id, shows that celebrity's bust and name, and emits the id
 * on LfRtManger. The popup's listener hands it to the right panel, which looks up the celebrity's
 * skills and gives one to each row. Table rows are fetched anew at each update. A celebrity id
 * without a table row leaves the earlier content standing, while a skill id without one empties
 * its row.
 */
#include "view/ui/celebrity/makeFriends/MakeFriendsParts.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/hero/TeacherTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/ui/celebrity/makeFriends/LfRtManger.h"
#include "view/ui/celebrity/makeFriends/MakeFriendsPanel.h"
#include "view/ui/celebrity/makeFriends/TeacherEvent.h"

namespace celebrity {

namespace {

constexpr uint32_t kInk = 0x530E06;
constexpr double kBandWidth = 306;
constexpr Point kBandAt{0, 245};
constexpr double kNameY = 253;
constexpr double kBustScale = 0.6;
constexpr double kBustX = 45;
constexpr int kTextLevel = 12;
constexpr uint32_t kLaterText = 17029, kEarlyText = 17030;
constexpr double kTextWidth = 250;
constexpr Point kExclamationAt{130, 0};
constexpr Point kTextAt{30, 60};
constexpr Point kPagerAt{0, 240};
constexpr double kArrowY = 90, kLeftArrowX = -10, kRightArrowX = 320;
constexpr Size kRightBox{610, 525};
constexpr Size kRightWindow{610, 505};
constexpr double kRowPitch = 171;
// Rows start at 0, 171, 342 and 513, so the fourth begins below the 505-high window and is reached
// by scrolling.
constexpr int kRows = 4;
constexpr Point kIconAt{20, 30};
constexpr Point kSkillNameAt{140, 20};
constexpr Point kDescAt{140, 62};
constexpr double kDescWidth = 445;

StatePaths arrowPaths() {
  return {"assets/images/button/btn_arrow_up", "assets/images/button/btn_arrow_down",
          "assets/images/button/btn_arrow_disable"};
}

}  // namespace

ItemTeacher::ItemTeacher(Arg<CBigImages> sheet) {
  bust_ = addAt<PSwfBitmap>({kBustX, 0});
  bust_->setScale(kBustScale);
  // The band is stretched to the width in which the name is centred, so both share the middle x of
  // 153.
  addPicture(kBandAt, sheet, "bg_name")->setWidth(kBandWidth);
  name_ = addLabel({0, kNameY}, "", {.size = 28, .bold = true, .width = kBandWidth, .align = TextAlign::Center});
}

void ItemTeacher::update(int teacher_id) {
  const auto row = getTb<NPCTb>(teacher_id);
  if (!row) return;
  bust_->update(row->busts());
  // The name is escaped because it is set as HTML, where a character such as < would be read as
  // markup.
  name_->setHtml(
      concat("<font color='", RTools::getTipsTFColorHtml(row->colors), "'>", escapeHtml(row->name()), "</font>"));
}

LfRtPage::LfRtPage(std::vector<int> list, Arg<CBigImages> sheet) : RSprite(true), list_(std::move(list)) {
  // With no ids there is no card, no arrow and no event, and showPage() must not be called, as it
  // needs a card and at least one id.
  if (list_.empty()) return;
  card_ = add<ItemTeacher>(sheet);
  if (list_.size() >= 2) {
    // The arrows clamp the page themselves: with three ids, the right one on page 3 asks for
    // min(3, 4), which is 3 again.
    left_ = addAt<PSwfLoaderButton>({kLeftArrowX, kArrowY}, arrowPaths(), [this] { showPage(std::max(1, page_ - 1)); });
    right_ = addAt<PSwfLoaderButton>({kRightArrowX, kArrowY}, arrowPaths(),
                                     [this] { showPage(std::min(static_cast<int>(list_.size()), page_ + 1)); });
    // There is one arrow picture; the negative scale mirrors it about the button's own origin to
    // point right.
    right_->setScaleX(-1);
  }
  showPage(1);
}

// Pages count from 1, so page 2 reads list_[1]. The number is not checked here: callers must keep
// it from 1 to the list's size.
void LfRtPage::showPage(int page) {
  page_ = page;
  drawArrows();
  const int id = list_[page - 1];
  card_->update(id);
  LfRtManger::getInstance().emit(TeacherEvent::TEACHER_CHANGE, id);
}

void LfRtPage::drawArrows() {
  // The arrows are made as a pair, so testing one is enough; a single celebrity has neither.
  if (!left_) return;
  left_->setEnabled(page_ > 1);
  right_->setEnabled(page_ < static_cast<int>(list_.size()));
}

LeftPanel::LeftPanel(Arg<CBigImages> bigImages, std::vector<int> teacherList) : RSprite(true) {
  addImage(kExclamationAt, "assets/images/img/youhua/exclamation.png");
  // The comparison is strict: level 12 still gets the early text, and 13 is the first to get the
  // later one.
  const bool later = UserDataManager::getInstance().level > kTextLevel;
  addLabel(kTextAt, Lan::t(later ? kLaterText : kEarlyText),
           {.color = kInk, .size = 24, .bold = true, .width = kTextWidth, .align = TextAlign::Center, .wrap = true});
  pager_ = addAt<LfRtPage>(kPagerAt, std::move(teacherList), bigImages);
}

ItemKungfu::ItemKungfu(Ref<BitmapData> bmd_bg) : RSprite(true) {
  bg_ = add<Bitmap>(std::move(bmd_bg));
  icon_ = addAt<ItemSkillTbBox>(kIconAt, nullptr, 0, 0, 4);
  name_ = addLabel(kSkillNameAt, "", {.color = kInk, .size = 28, .bold = true});
  desc_ = addLabel(kDescAt, "", {.color = kInk, .size = 24, .width = kDescWidth, .wrap = true});
  // A new row starts out empty until a celebrity's skills arrive.
  update(0);
}

void ItemKungfu::update(int skill_id) {
  // Id 0 stands for no skill and skips the lookup; an id that the table lacks ends in the same
  // empty look.
  const auto skill = skill_id ? getTb<SkillTb>(skill_id) : nullptr;
  empty_ = !skill;
  // The parts are hidden, not cleared: the old skill's icon and texts stay set until the next real
  // skill overwrites them.
  icon_->setVisible(!empty_);
  name_->setVisible(!empty_);
  desc_->setVisible(!empty_);
  bg_->setAlpha(empty_ ? 0.5 : 1);
  if (empty_) return;
  icon_->updateTb(skill);
  icon_->openTips();
  // One colour number picks both the icon's frame, such as "icon_3" for 3, and the colour of the
  // name, so the two agree.
  const int color = CelebrityRules::skillColor(skill->colors);
  // The frames come from the popup's second sheet, which is null once the popup is disposed; the
  // icon then keeps the background it has.
  if (const auto& frames = MakeFriendsPanel::getInstance().bigImages2) {
    icon_->bgImg()->setBitmapData(frames->getBitmapData(concat("icon_", color)));
  }
  name_->setHtml(
      concat("<font color='", RTools::getTipsTFColorHtml(color), "'>", escapeHtml(skill->name()), "</font>"));
  desc_->setText(CelebrityRules::shortDescription(skill->desc_effect()));
}

RightPanel::RightPanel(Arg<CBigImages> bigImages) : RSprite(true) {
  add<PGrid9Panel>(kRightBox.width, kRightBox.height, "img_guid9_4");
  content_ = make<RSprite>(true);
  for (int i = 0; i < kRows; ++i) {
    rows_.push_back(content_->addAt<ItemKungfu>({0, kRowPitch * i}, bigImages.get()->getBitmapData("bg_kungfu")));
  }
  scroller_ = addAt<RVScrollBar>({0, 10}, 0, 0, kRightWindow.width, kRightWindow.height, content_);
}

void RightPanel::updateData(int teacherID) {
  const auto row = getTb<TeacherTb>(teacherID);
  if (!row) return;
  // The rows are reused for each celebrity, so the content goes back to the top in case the last
  // one was left scrolled down.
  content_->setY(0);
  // The result is indexed by row, so it must hold at least kRows entries, with 0 for a row to be
  // left empty.
  const auto skills = CelebrityRules::fourSkills(row->skills);
  for (int i = 0; i < kRows; ++i) rows_[i]->update(skills[i]);
}

}  // namespace celebrity
