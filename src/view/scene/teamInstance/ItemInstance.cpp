/*
 * Shows one numbered slot of the team list in two steps: showData builds the parts for an empty
 * slot, and drawTeam fills them from row_. The row and the build may come in either order, since
 * setRefreshData stores the row even before there is anything to draw and showData ends by drawing
 * a stored row. A tap on the join button emits that row as JOIN_TEAM, which MainPanel listens for
 * on its list.
 */
#include "view/scene/teamInstance/ItemInstance.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/TeamInstanceTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/CardParts.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"
#include "view/scene/teamInstance/TeamSlots.h"

namespace teamInstance {

namespace {

constexpr Point kNumberAt{10, 14};
constexpr double kNumberFace = 35;
constexpr Point kTitleCentre{150, 82};
constexpr double kFirstTitleScale = 0.8;
constexpr Point kGradeAt{226, 16};
constexpr double kLabelX = 34;
constexpr double kValueX = 150;
constexpr double kLeaderY = 122;
constexpr double kPowerY = 156;
constexpr double kMembersY = 190;
constexpr Point kLockAt{238, 184};
constexpr Point kInspiredAt{34, 222};
constexpr Point kDropLabelAt{34, 254};
constexpr Point kDropsAt{40, 282};
constexpr int kDrops = 3;
constexpr double kJoinY = 342;
constexpr double kCentreX = 150;
constexpr int kTextInspired = 2000011;
constexpr uint32_t kInk = 0x530E06;
constexpr char kMembersColor[] = "#E60000";
const GlowFilter kNumberBorder{0x000000, 1, 3, 3, 8};

}  // namespace

void ItemInstance::showData() {
  disposeChildren();
  const auto& sheet = TeamInstanceScene::getInstance().bigImages();
  // Without the sheet nothing is built; row_ is left alone, so a later build can still draw it.
  if (!sheet) return;
  flag_ = add<RSprite>();
  CardParts::showPicture(*flag_, "main/旗帜无");
  addLabel(kNumberAt, isNull() ? std::string() : std::to_string(data()),
           {.size = 22, .bold = true, .width = kNumberFace, .align = TextAlign::Center, .outline = kNumberBorder});

  team_ = add<RSprite>(true);
  title_ = team_->add<RSprite>();
  // A placeholder at 0.8 of its size, until drawTeam finds the team's instance and puts the real
  // title at full size.
  CardParts::showPicture(*title_, "room/title_1000");
  title_->setScale(kFirstTitleScale);
  title_->centerOn(kTitleCentre);
  grade_ = team_->addAt<RSprite>(kGradeAt);
  const LabelStyle value{.color = kInk, .size = 22, .width = 130};
  team_->addPicture({kLabelX, kLeaderY}, sheet, "main/队长名称");
  leader_ = team_->addLabel({kValueX, kLeaderY}, {}, value);
  team_->addPicture({kLabelX, kPowerY}, sheet, "main/队长战力");
  power_ = team_->addLabel({kValueX, kPowerY}, {}, value);
  team_->addPicture({kLabelX, kMembersY}, sheet, "main/房间人数");
  members_ = team_->addLabel({kValueX, kMembersY}, {}, {.color = kInk, .size = 22});
  lock_ = team_->addPicture(kLockAt, sheet, "main/锁");
  inspired_ = team_->addAt<RSprite>(kInspiredAt);
  const auto mark = inspired_->addPicture({}, sheet, "main/提示加成");
  inspired_->addLabel({mark->width() + 6, 2}, Lan::t(kTextInspired), {.color = 0xE60000, .size = 20});
  team_->addPicture(kDropLabelAt, sheet, "main/可能掉落");
  drops_ = CardParts::addDrops(*team_, kDropsAt, kDrops, kDrops);
  // Reads row_ at the tap and not at the build, so the team sent is the one last set by
  // setRefreshData.
  const auto join = team_->add<PBmpButton>(sheet, "main/点击加入蓝色", [this] {
    if (row_) emit(JOIN_TEAM, *row_);
  });
  join->moveClickNum = Tap::kTravel;
  join->setPosition(kCentreX - join->width() / 2, kJoinY);
  // The team part starts hidden, which leaves the bare flag and number of an empty slot.
  team_->setVisible(false);
  if (row_) drawTeam();
}

void ItemInstance::setRefreshData(const std::optional<Value>& row) {
  row_ = row;
  // Not built yet: the row waits in row_ for showData.
  if (!flag_) return;
  if (!row_) {
    CardParts::showPicture(*flag_, "main/旗帜无");
    // The old texts stay in the hidden part; drawTeam overwrites them before they can matter
    // again.
    team_->setVisible(false);
    return;
  }
  drawTeam();
}

// Needs a row in row_ and the parts from showData; both callers check this first.
void ItemInstance::drawTeam() {
  const Value& row = *row_;
  CardParts::showPicture(*flag_, "main/旗帜");
  team_->setVisible(true);
  // The label reads HTML, so a "<" in a leader's name would otherwise be taken as the start of a
  // tag.
  leader_->setHtml(escapeHtml(row["name"].toString()));
  power_->setText(row["power"].toString());
  members_->setHtml(concat(row["num"].toInt(), "<font color='", kMembersColor, "'>/", TeamSlots::kMembers, "</font>"));
  inspired_->setVisible(row["suppport"].toInt() > 0);
  // The same test as in MainPanel::join, so the lock shows on just those teams that ask for a
  // password there.
  lock_->setVisible(row["h_p"].toInt() > 0);
  const auto instance = getTb<TeamInstanceTb>(row["instance_id"]);
  // With no table row for the instance, the texts and marks above are still updated, while grade,
  // title and drops stay as they were.
  if (!instance) return;
  CardParts::showPicture(*grade_, concat("main/level_", instance->difficulty));
  CardParts::showPicture(*title_, concat("room/title_", instance->group));
  // Undoes the placeholder's scale; the title is then centred again because its picture has
  // changed.
  title_->setScale(1);
  title_->centerOn(kTitleCentre);
  CardParts::showDrops(drops_, PGetDropArray::getDropArray(instance->show_award));
}

}  // namespace teamInstance
