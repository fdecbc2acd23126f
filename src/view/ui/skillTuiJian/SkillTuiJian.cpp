/*
 * Runs the skill advice as a single shared object that loads its sheet, opens a dialog and draws
 * the page of the chosen tab. show() starts the loading, build() makes the dialog and its tabs and
 * then asks the server for the player's skills, and answered() stores them and draws. A page needs
 * both the stored skills and the content sprite, so drawTab waits until both are there. Closing
 * drops this state, and the next use starts with a new object.
 */
#include "view/ui/skillTuiJian/SkillTuiJian.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/skillTuiJian/SkillCommonPanel.h"
#include "view/ui/skillTuiJian/SkillGuideBar.h"
#include "view/ui/skillTuiJian/SkillTuiTabBtn.h"

namespace {

constexpr char kSheet[] = "assets/images/game/skillTuiJian/skillTuiJian";
constexpr char kDialogType[] = "SkillTuiJian";
constexpr Size kDialog{950, 600};
constexpr Rect kPanel{20, 60, 910, 520};
constexpr Point kTabsAt{30, 66};
constexpr SlidingLayout kTabLayout{.box = {130, 58}, .showNum = 5};
constexpr Point kContentAt{35, 136};
constexpr Point kPictureAt{0, 0};

Ref<SkillTuiJian>& instance() {
  // This reference keeps the object alive from its first use until dispose has it cleared.
  static Ref<SkillTuiJian> held;
  return held;
}

}  // namespace

SkillTuiJian& SkillTuiJian::getInstance() {
  if (!instance()) instance() = Ref<SkillTuiJian>(new SkillTuiJian());
  return *instance();
}

bool SkillTuiJian::exists() { return static_cast<bool>(instance()); }

SkillTuiJian::SkillTuiJian() : RSprite(true) {
  // Rows of one tag keep the table's order, which is the order of their bars on the page.
  for (const auto& row : getAllTb<SkillGuideTb>()) index_[row->tag].push_back(row);
}

std::vector<int> SkillTuiJian::tabList(const std::vector<Ref<SkillGuideTb>>& rows) {
  std::vector<int> tags;
  for (const auto& row : rows) {
    if (std::ranges::find(tags, row->tag) == tags.end()) tags.push_back(row->tag);
  }
  // Only what is missing: a table with rows of tag 1 and none of tag 0 must not list the saved sets twice.
  if (std::ranges::find(tags, kPictureTag) == tags.end()) {
    tags.push_back(kPictureTag);
    if (std::ranges::find(tags, kSavedSetsTag) == tags.end()) tags.push_back(kSavedSetsTag);
  }
  // Text order differs from number order once a tag has two digits: 0, 1, 2 and 10 come out as 0,
  // 1, 10, 2.
  std::ranges::sort(tags, {}, [](int tag) { return std::to_string(tag); });
  return tags;
}

void SkillTuiJian::show(bool fromDizi) {
  fromDizi_ = fromDizi;
  // A sheet already held means the advice was opened before, so a second call only updates the
  // flag.
  if (sheet_) return;
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void SkillTuiJian::build() {
  auto dialog = PAlertPanel::showMyPanel(kDialogType, Ref<SkillTuiJian>(this), kDialog.width, kDialog.height,
                                         {.onClose =
                                              [fromDizi = fromDizi_] {
                                                // The flag is captured by value, so closing does not
                                                // read it from the advice object.
                                                if (fromDizi) Screens::open(GameManager::DIZI);
                                              },
                                          .open = false});
  dialog->setTitle(sheet_->getBitmap("title_skill_tui"));
  dialog->show();
  _alert = dialog;
  addChild(make<GridBitmapShape>(sheet_->getBitmapData("bg_panel"), kPanel.size(), Padding(20)),
           Point(kPanel.x, kPanel.y));
  content_ = addAt<RSprite>(kContentAt, true);
  tabStrip_ = addAt<PMoveBoxPanel<SkillTuiTabBtn>>(kTabsAt, kTabLayout);
  listen(tabStrip_, SlidingList::EVENT_BOX_CHANGE, [this] {
    if (const auto box = tabStrip_->curBox()) selectedTag_ = box->data();
    drawTab();
  });
  std::vector<Ref<SkillGuideTb>> rows;
  for (const auto& [tag, tagged] : index_) rows.insert(rows.end(), tagged.begin(), tagged.end());
  tabs_ = tabList(rows);
  tabStrip_->setData(tabs_);
  callUpdate();
}

void SkillTuiJian::callUpdate() {
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      "LianGongService.getAllSkill", {playerId()},
      {.success = guard([this](const Value& content) { answered(content); }), .error = RCircleLoading::close});
}

void SkillTuiJian::selectTabAt(int position) {
  if (position < std::ssize(tabs_)) tabStrip_->setIndex(position);
}

void SkillTuiJian::answered(const Value& content) {
  RCircleLoading::close();
  // A fresh map replaces the old one, so skills missing from the new answer disappear. If two
  // entries share a node, the later one stays.
  skillList_.emplace();
  for (const Value& skill : content["info"]) {
    (*skillList_)[skill["system_skill_node"].toInt()] = {skill["system_skill_id"].toInt(),
                                                         skill["user_npc_id"].toInt()};
  }
  // The answer may move the choice only from the picture or the saved sets; on a guide tab a
  // refresh stays where it is. With tabs 0, 1, 2, tag 0 chosen and a jump_index of 1, position 1
  // holds another tag and is selected. The method then returns without drawing, since the strip's
  // change event draws the page.
  if (selectedTag_ <= kSavedSetsTag) {
    const int position = content["jump_index"].toInt() == 1 ? 1 : 0;
    if (position < std::ssize(tabs_) && tabs_[position] != selectedTag_) return selectTabAt(position);
  }
  drawTab();
}

void SkillTuiJian::drawTab() {
  // The strip can report a change before the server has answered, and the skill marks need the
  // answer, so nothing is drawn until then.
  if (!skillList_ || !content_) return;
  content_->disposeChildren();
  if (selectedTag_ == kPictureTag) {
    content_->addPicture(kPictureAt, sheet_, "img_0");
  } else if (selectedTag_ == kSavedSetsTag) {
    content_->add<SkillCommonPanel>()->initPanel(sheet_);
  } else if (const auto found = index_.find(selectedTag_); found != index_.end()) {
    for (int i = 0; i < std::ssize(found->second); ++i) content_->addChild(make<SkillGuideBar>(found->second[i], i));
  }
}

// The shared reference is cleared through a 0 ms timer rather than here, because dropping the last
// reference could destroy the object while its own dispose is still running.
void SkillTuiJian::dispose() {
  RSprite::dispose();
  sheet_.reset();
  tabStrip_.reset();
  content_.reset();
  skillList_.reset();
  // The next opening reads the table again.
  if (instance().get() == this) UserDataManager::getInstance().after(0ms, [] { instance().reset(); });
}
