/*
 * Shows one seat of the room and turns a long press on it into a drag. setData fills or empties
 * the row, judging the leader's marks by leaderUID, which therefore has to be set before it. For
 * the leader, a press on an occupied row starts a timer; if the pointer has hardly moved when it
 * ends, a picture of the row goes to DragManger, which carries on from there.
 */
#include "view/scene/teamInstance/ItemDetail.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/DragManger.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr Padding kBorder(15);
constexpr Point kLeaderAt{8, 18};
constexpr Point kLinkAt{74, 24};
constexpr Point kNameAt{236, 24};
constexpr Point kLevelAt{400, 30};
constexpr Point kPowerAt{468, 24};
constexpr Point kPetPowerAt{586, 24};
constexpr Point kReadyAt{690, 22};
constexpr Point kKickAt{766, 16};
constexpr double kTextWidth = 150;
constexpr double kPowerWidth = 110;
constexpr int kLevelStyle = 2;
constexpr uint32_t kInk = 0x530E06;
constexpr uint32_t kLinkColor = 0x1B5E9A;

}  // namespace

ItemDetail::ItemDetail(int id, RowHandler onKick, RowHandler onLink)
    : RSprite(true), id_(id), onKick_(std::move(onKick)), onLink_(std::move(onLink)) {
  build();
}

void ItemDetail::build() {
  const auto& sheet = TeamInstanceScene::getInstance().bigImages();
  add<PGrid9BasicPanel>(kSize.width, kSize.height, kBorder, "assets/images/img/img_guid9_top_1.png", "img_guid9_top_1");
  ownBackground_ = add<PGrid9BasicPanel>(kSize.width, kSize.height, kBorder, "assets/images/img/img_guid9_top_2.png",
                                         "img_guid9_top_2");
  leader_ = addPicture(kLeaderAt, sheet, "room/队长");
  link_ = addLabel(kLinkAt, {}, {.color = kLinkColor, .size = 22, .width = kTextWidth, .links = true});
  listen(link_, TextField::kLink, [this] {
    if (onLink_) onLink_(*this);
  });
  name_ = addLabel(kNameAt, {}, {.color = kInk, .size = 22, .width = kTextWidth});
  level_ = addAt<CBmpNumEasy>(kLevelAt, 0, kLevelStyle);
  power_ = addLabel(kPowerAt, {}, {.color = kInk, .size = 22, .width = kPowerWidth, .align = TextAlign::Center});
  petPower_ = addLabel(kPetPowerAt, {}, {.color = kInk, .size = 22, .width = kPowerWidth, .align = TextAlign::Center});
  ready_ = addPicture(kReadyAt, sheet, "room/已准备字");
  kick_ = addAt<PBmpButton>(kKickAt, sheet, "room/踢出", [this] {
    if (onKick_) onKick_(*this);
  });
  on(Mouse::kDown, [this](const MouseEvent& event) { press(event); });
  // A new row starts as an empty seat, which hides the marks made above.
  setData(nullptr);
}

bool ItemDetail::isOwn() const { return !data_.isNull() && data_["uid"].toInt() == playerId(); }

void ItemDetail::setData(const Value& member) {
  data_ = member.isNull() ? Value() : member;
  // After dispose the display fields are null: the data is kept, but there is nothing to draw on.
  if (!link_) return;
  if (data_.isNull()) {
    for (const auto& text : {link_, name_, power_, petPower_}) text->setText({});
    link_->setMouseEnabled(false);  // An empty seat's name has no link to follow.
    for (const Ref<DisplayObject>& mark :
         std::initializer_list<Ref<DisplayObject>>{level_, ready_, kick_, leader_, ownBackground_}) {
      mark->setVisible(false);
    }
    return;
  }
  const int uid = data_["uid"].toInt();
  const bool own = isOwn();
  ownBackground_->setVisible(own);
  // Player names go into html fields, so they are escaped lest markup in a name be taken as such.
  const std::string name = escapeHtml(data_["zm_name"].toString());
  // Another player's name becomes a link, with an address such as event:42, that opens the menu;
  // the player's own stays plain text.
  link_->setHtml(own ? name : concat("<a href='event:", uid, "'><u>", name, "</u></a>"));
  link_->setMouseEnabled(!own, InputOff::kEmpty);
  name_->setHtml(escapeHtml(data_["name"].toString()));
  // The fraction is cut before formatting: 12345.7 is passed on as 12345.
  power_->setText(RTools::numToWan(std::trunc(data_["power"].toNumber())));
  petPower_->setText(RTools::numToWan(std::trunc(data_["pet_power"].toNumber())));
  level_->setVisible(true);
  level_->update(data_["level"].toInt());
  ready_->setVisible(data_["ready"].toInt() > 0);
  leader_->setVisible(uid == leaderUID);
  // Only the leader sees the button, and not on the leader's own row.
  kick_->setVisible(uid > 0 && playerId() == leaderUID && uid != leaderUID);
}

void ItemDetail::press(const MouseEvent& event) {
  // A press on the name belongs to its link, an empty seat has nobody to move, and only the leader
  // may reorder.
  if (event.targetObject() == link_.get() || data_.isNull() || playerId() != leaderUID) return;
  // Clears what an earlier press left, so only one timer and one pair of listeners exist.
  // Releasing the button or leaving the row before the time is up ends the hold without a drag.
  endHold();
  pressedAt_ = GameManager::gameBox->mouse();
  release_ = on(Mouse::kUp, [this] { endHold(); });
  out_ = on(Mouse::kOut, [this] { endHold(); });
  hold_ = after(kHold, [this] { holdElapsed(); });
}

void ItemDetail::endHold() {
  hold_.cancel();
  release_.cancel();
  out_.cancel();
}

void ItemDetail::holdElapsed() {
  endHold();
  const Point now = GameManager::gameBox->mouse();
  // Compares only the positions at the start and the end of the hold, on each axis by itself.
  if (std::abs(now.x - pressedAt_.x) > kHoldTolerance || std::abs(now.y - pressedAt_.y) > kHoldTolerance) return;
  const auto snapshot = make<BitmapData>(static_cast<int>(kSize.width), static_cast<int>(kSize.height), true, 0);
  snapshot->draw(Ref<ItemDetail>(this));
  const Point corner = localTo(GameManager::gameBox, {});
  // The offset keeps the picture where it was gripped: with the corner at (100, 200) and the
  // pointer at (130, 220) it is (-30, -20), so a pointer at (230, 320) puts the picture at (200,
  // 300).
  DragManger::getInstance().start(corner, snapshot, corner - now, Weak<ItemDetail>(this));
}

void ItemDetail::dispose() {
  // Stops the timer first, so that no drag starts from a row already taken down.
  endHold();
  RSprite::dispose();
  link_ = nullptr;
  name_ = nullptr;
  power_ = nullptr;
  petPower_ = nullptr;
  level_ = nullptr;
  ready_ = nullptr;
  leader_ = nullptr;
  kick_ = nullptr;
  ownBackground_ = nullptr;
}

}  // namespace teamInstance
