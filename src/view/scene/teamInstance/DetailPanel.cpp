/*
 * Runs the team room from one held server answer, answer_. A show, a server answer or a team push
 * replaces that answer or its info, and draw then derives the seats, the title and the visible
 * buttons from it. The buttons send requests whose success handlers update the screen and the
 * player's assets, while drops reported by DragManger swap two rows before the server is asked.
 * Pushes reach the room between show and hide, and dispose clears its state so that the room can
 * be built anew.
 */
#include "view/scene/teamInstance/DetailPanel.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/TeamInstanceTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/GameScene.h"
#include "view/chat/ChatBox.h"
#include "view/scene/teamInstance/CardParts.h"
#include "view/scene/teamInstance/DragManger.h"
#include "view/scene/teamInstance/ItemDetail.h"
#include "view/scene/teamInstance/RoomRules.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"
#include "view/ui/playerCard/PlayerMenu.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace teamInstance {

namespace {

// The push types that recevieNotice acts on; it ignores every other number.
enum Push { kTeamChanged = 1, kDisbanded = 6, kFightStarted = 9, kPutOut = 10 };

constexpr double kTitleY = 8;
constexpr Point kFlagAt{60, 66};
constexpr double kFlagFace = 35;
constexpr Point kInspireLineAt{150, 84};
constexpr double kHeaderY = 128;
constexpr double kRowsY = 166;
constexpr double kRowPitch = 90;
constexpr double kSeatCountFromRight = 70;
constexpr double kHintGap = 12;
constexpr double kHintHeight = 30;  // One line of the hint.
constexpr double kReadableSize = 14;
// Measured from the bottom of the screen to the top of the buttons, so the clock under the
// invitation button has to fit in it too.
constexpr double kButtonsFromBottom = 112;
constexpr double kButtonGap = 20;
constexpr double kClockBelow = 6;
constexpr int kClockStyle = 1;
constexpr uint32_t kInk = 0xFFF1D4;
const GlowFilter kDarkEdge{0x000000, 0.9, 4, 4, 6};

constexpr int kTextInspired = 2000011;
constexpr int kTextLeaderHint = 2000012;
constexpr int kTextKick = 2000013;
constexpr int kTextAlreadyInspired = 2000014;
constexpr int kTextInspireOffer = 2000015;
constexpr int kTextInspireLine = 2000016;
constexpr int kTextInvitation = 2000017;
constexpr int kTextDifficulties = 2000018;
constexpr int kTextReady = 2000008;
constexpr int kTextUnready = 2000009;
constexpr int kTextOrderChanged = 2000010;
constexpr int kTextDisbanded = 2000007;
constexpr int kTextPutOut = 2000026;

}  // namespace

DetailPanel::DetailPanel() : RSprite(true) {}

// Defined here, where the types that the header only forward-declares are complete.
DetailPanel::~DetailPanel() = default;

void DetailPanel::build() {
  const auto& sheet = TeamInstanceScene::getInstance().bigImages();
  const Size shown = StageArea::shown();
  title_ = addAt<RSprite>({0, kTitleY});

  addPicture(kFlagAt, sheet, "main/小旗帜");
  number_ =
      addLabel(kFlagAt + Point(0, 8), {}, {.size = 22, .bold = true, .width = kFlagFace, .align = TextAlign::Center});
  inspireLine_ = addAt<RSprite>(kInspireLineAt);
  const auto mark = inspireLine_->addPicture({}, sheet, "main/提示加成");
  inspireLine_->addLabel({mark->width() + 6, 2}, Lan::t(kTextInspired),
                         {.color = 0xFFD24A, .size = 22, .outline = kDarkEdge});

  const double left = std::floor((shown.width - ItemDetail::kSize.width) / 2);
  addPicture({left, kHeaderY}, sheet, "room/导航条字");
  seatCount_ = addAt<RSprite>({left + ItemDetail::kSize.width - kSeatCountFromRight, kFlagAt.y});
  rowBlock_ = addAt<RSprite>({left, kRowsY}, true);
  // A row's id is its seat index from 0, while the server's member keys and order numbers count
  // from 1. Rows stand 90 apart, so seat 2 lies at y 180 within the block.
  for (int seat = 0; seat < RoomRules::kSeats; ++seat) {
    rows_[seat] = rowBlock_->addAt<ItemDetail>(
        {0, seat * kRowPitch}, seat, [this](ItemDetail& row) { kick(row); },
        [this](ItemDetail& row) { showMenu(row); });
  }

  const double bottom = shown.height - kButtonsFromBottom;
  leaderHint_ = addAt<RSprite>({left, kRowsY + RoomRules::kSeats * kRowPitch + kHintGap - 10});
  const auto exclamation = leaderHint_->addPicture({}, sheet, "main/alert/叹号");

  double x = left + ItemDetail::kSize.width;
  // Places buttons from right to left, so the order of the calls is the order on the screen. With
  // x at 900, a button 150 wide goes to 750 and x becomes 730 for the next one. After the last
  // call x marks the room left for the hint.
  const auto placeFromRight = [&](const Ref<PBmpButton>& button) {
    x -= button->width();
    button->setPosition(x, bottom);
    x -= kButtonGap;
  };
  start_ = add<PBmpButton>(sheet, "room/开始", [this] { fight(); });
  placeFromRight(start_);
  ready_ = add<PBmpButton>(sheet, "room/准备", [this] { toggleReady(true); });
  // Start and the two ready buttons share one place: draw shows the first to the leader and one of
  // the others to a member.
  ready_->setPosition(start_->position());
  unready_ = add<PBmpButton>(sheet, "room/取消准备", [this] { toggleReady(false); });
  unready_->setPosition(start_->position());
  inspire_ = add<PBmpButton>(sheet, "room/鼓舞", [this] { inspire(); });
  placeFromRight(inspire_);
  invite_ = add<PBmpButton>(sheet, "room/发送邀请", [this] { invite(); });
  placeFromRight(invite_);

  // Where the screen is too low for the hint to stand above the buttons, it keeps to their left, set smaller or on
  // two lines: at its full length it ran under the invitation button.
  LabelStyle hint{.color = kInk, .size = 20, .outline = kDarkEdge};
  const Point hintAt(exclamation->width() + 6, 4);
  // With four seats the hint stands at 166 + 360 + 2 = 528 and its line ends at 562. On a screen
  // 640 high the buttons begin at 528, so the hint is narrowed; at 768 they begin at 656 and it
  // keeps its full width.
  if (leaderHint_->y() + hintAt.y + kHintHeight > bottom) {
    hint.width = x - leaderHint_->x() - hintAt.x;
    hint.twoLinesBelow = kReadableSize;
  }
  leaderHint_->addLabel(hintAt, Lan::t(kTextLeaderHint), hint);

  // Until the first answer is drawn, the buttons are those of a member who is not ready.
  for (const auto& button : {start_, invite_, inspire_, unready_}) button->setVisible(false);
  ready_->setVisible(true);
  // Listens to the present DragManger. Since dispose drops that object, a later build has to
  // listen again to the new one.
  listen(DragManger::getInstance(), DragManger::DRAG_OVER_EVENT, [this] { dropped(); });
}

void DetailPanel::show(Sprite& holder, const Value& data) {
  if (!parent()) {
    holder.addChild(Ref<DetailPanel>(this));
    build();
  }
  setVisible(true);
  // Replaces the held answer even with null, so the actions that check it do nothing until the
  // server has answered, instead of working on an earlier team.
  answer_ = data;
  if (!answer_.isNull()) {
    draw();
  } else {
    RCircleLoading::send(TEAMINSTANCESERVICE_INTEAM, {playerId()}, {.success = guard([this](const Value& content) {
                                                                      answer_ = content;
                                                                      draw();
                                                                    })});
  }
  TeamInstanceScene::getInstance().addObserver(this);
}

void DetailPanel::hide() {
  setVisible(false);
  // A hidden room gets no pushes, so its answer may grow old; the next show replaces it.
  TeamInstanceScene::getInstance().removeObserver(this);
}

// Redraws the whole room from answer_. It changes nothing in the answer, so it can also be called
// to undo what was shown ahead of the server.
void DetailPanel::draw() {
  const Value& info = answer_["info"];
  const int leader = info["uid"].toInt();
  isLeader_ = leader == playerId();
  inspired_ = info["support"].toInt() > 0;
  inspireLine_->setVisible(inspired_);
  number_->setText(info["no"].toString());
  leaderHint_->setVisible(isLeader_);
  for (int seat = 0; seat < RoomRules::kSeats; ++seat) {
    // The row compares uids with leaderUID inside setData to place the leader mark and the kick
    // button, so the leader must be set first.
    rows_[seat]->leaderUID = leader;
    rows_[seat]->setData(RoomRules::memberAt(info, seat + 1));
  }
  CardParts::showPicture(*seatCount_, concat("room/multi_", RoomRules::seatCount(info)));
  // If the tables lack the instance, the title stays as it was. The title is centred only after
  // its picture is set, because its width comes from that picture.
  if (const auto instance = getTb<TeamInstanceTb>(info["instance_id"])) {
    CardParts::showPicture(*title_, concat("room/title_", instance->group));
    title_->setX(std::floor((StageArea::shown().width - title_->width()) / 2));
  }
  start_->setVisible(isLeader_);
  invite_->setVisible(isLeader_);
  inspire_->setVisible(isLeader_);
  // The leader has no ready state to toggle, so both buttons go. For a member, setReady leaves
  // exactly one of them visible.
  if (isLeader_) {
    ready_->setVisible(false);
    unready_->setVisible(false);
  } else {
    setReady(RoomRules::ownReady(answer_, playerId()));
  }
}

void DetailPanel::setReady(bool ready) {
  isReady_ = ready;
  ready_->setVisible(!ready);
  unready_->setVisible(ready);
}

void DetailPanel::updateSingleInfo(int index, const Value& member) {
  // Changes the row alone and leaves answer_ as it is; a later draw shows the held answer again.
  if (index >= 0 && index < RoomRules::kSeats) rows_[index]->setData(member);
}

// Asks the server first and changes the button, the held answer and the row only when it succeeds,
// so after a failure the old state still shows.
void DetailPanel::toggleReady(bool ready) {
  if (answer_.isNull()) return;
  RCircleLoading::send(ready ? SERVICE_READY : SERVICE_UNREADY, {playerId()},
                       {.success = guard([this, ready] {
                          if (ready) {
                            RAlert::floatMsg(Lan::t(kTextReady));
                          } else {
                            SFloatTextEff::getInstance().addHtmlFloat(Lan::t(kTextUnready));
                          }
                          setReady(ready);
                          const int seat = RoomRules::ownSeat(answer_, playerId());
                          // The button has already changed; a player not found among the held
                          // seats has no row to update.
                          if (seat < 0) return;
                          // An answer with a team_id holds its team under team_info, any other
                          // under info.
                          const std::string key = answer_.has("team_id") ? "team_info" : "info";
                          Value team = answer_[key];
                          Value members = team["member"];
                          Value member = members[std::to_string(seat + 1)];
                          // The new flag is put into the member, then the member list, the team
                          // and the answer in turn, so the held answer agrees with the row. Seat
                          // index 0 is written under key "1".
                          member.set("ready", ready ? 1 : 0);
                          members.set(std::to_string(seat + 1), member);
                          team.set("member", members);
                          answer_.set(key, team);
                          updateSingleInfo(seat, member);
                        })});
}

void DetailPanel::kick(ItemDetail& row) {
  if (row.data().isNull()) return;
  // Seat and uid are taken before the question is asked, because the row may show another member
  // by the time the player confirms.
  const int seat = row.id();
  const int uid = row.data()["uid"].toInt();
  RAlert::confirm(Lan::t(kTextKick), guard([this, seat, uid] {
                    kickSeat_ = seat;
                    RCircleLoading::send(SERVICE_KICK, {playerId(), uid}, {.success = guard([this] {
                                                                             // dispose sets the seat to -1, which must not be
                                                                             // used as an index.
                                                                             if (kickSeat_ >= 0)
                                                                               rows_[kickSeat_]->setData(nullptr);
                                                                             kickSeat_ = -1;
                                                                           })});
                  }));
}

void DetailPanel::showMenu(ItemDetail& row) {
  if (row.data().isNull()) return;
  // Copies the uid and the name, so the menu's entries still mean this player if the row is
  // redrawn while the menu is open.
  const int uid = row.data()["uid"].toInt();
  const std::string name = row.data()["zm_name"].toString();
  const auto menu = make<PlayerMenu>();
  menu->addClosingEntry("player_info_", [uid] { ShowPlayerMsg::open(uid); });
  menu->addClosingEntry("sl", [uid, name] {
    // The chat is brought up before the private line is addressed, and only if there is a game
    // scene.
    if (const auto frame = GameScene::current()) frame->showChat(true);
    ChatBox::getInstance().privatelyUser(name, uid);
  });
  menu->open();
}

// Handles the end of a drag. A drop that changes nothing glides the picture back; a valid one
// swaps the two rows at once, removes the picture and then tells the server.
void DetailPanel::dropped() {
  DragManger& drag = DragManger::getInstance();
  const auto dragged = drag.info.lock();
  const auto mine = std::ranges::find(rows_, dragged);
  // The weak reference is empty once the row is gone, and a row that is not among this room's has
  // no seat here.
  if (!dragged || mine == rows_.end()) return drag.reset();
  // finalPoint is in the game box's coordinates; it goes through global ones into those of the row
  // block, in which the rows' tops are measured.
  const Point at = rowBlock_->globalToLocal(GameManager::gameBox->localToGlobal(drag.finalPoint));
  std::vector<double> tops;
  for (const auto& row : rows_) tops.push_back(row->y());
  const int target = RoomRules::dropTarget(tops, ItemDetail::kSize.height, dragged->id(), at.y);
  if (target < 0) return drag.reset();
  // The first row's data is kept aside, since the next line overwrites it. A target that is an
  // empty seat passes null on, so the member simply moves.
  const Value moved = dragged->data();
  dragged->setData(rows_[target]->data());
  rows_[target]->setData(moved);
  drag.match();
  // Seats are sent from 1: dragging row 0 onto row 2 sends 1 and 3. answer_ still has the old
  // order, which is what the error handler redraws.
  RCircleLoading::send(
      SERVICE_CHANGE_ORDER, {playerId(), dragged->id() + 1, target + 1},
      {.success = [](const Value&) { SFloatTextEff::getInstance().addHtmlFloat(Lan::t(kTextOrderChanged)); },
       // The server kept the order: show the seats as the held answer has them.
       .noticeError = guard([this] {
         if (!answer_.isNull()) draw();
       })});
}

void DetailPanel::inspire() {
  if (answer_.isNull()) return;
  if (inspired_) return RAlert::floatMsg(Lan::t(kTextAlreadyInspired));
  // Turns the fraction into a percentage with at most two decimals: 0.125 gives 1250 and then
  // 12.5, while 0.12346 gives 1234.6, rounded to 1235, and then 12.35.
  const std::string offer = Lan::t(kTextInspireOffer, std::round(TeamInstanceScene::inspire_add * 10000) / 100);
  // The price is copied here, so the sum taken off later is the one that the player agreed to.
  const int price = TeamInstanceScene::inspire_cost_gold;
  // Guarded apart from the request's own handler, which must still book the gold when there is no
  // room left to redraw.
  const auto redraw = guard([this](const Value& content) {
    answer_.set("info", content["info"]);
    draw();
  });
  RAlert::showGold(offer, price, guard([price, redraw] {
                     RCircleLoading::send(
                         SERVICE_SUPPORT, {playerId()}, {.success = [price, redraw](const Value& content) {
                           // The answer names no cost: the gold that the question asked is spent,
                           // even if the room has closed meanwhile.
                           UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -price);
                           redraw(content);
                         }});
                   }),
                   kInspireKey, {.frontLine = Lan::t(kTextInspireLine)});
}

void DetailPanel::invite() {
  if (answer_.isNull()) return;
  const Value& info = answer_["info"];
  const auto instance = getTb<TeamInstanceTb>(info["instance_id"]);
  // Leaves before the button is disabled, since only the countdown started below enables it again.
  if (!instance) return;
  invite_->setEnabled(false);
  // Clock and countdown are made at the first invitation and used again for later ones. The full
  // time is set at once, so that the width used for centring is known: a clock 60 wide under a
  // button 160 wide at x 400 stands at 450.
  if (!inviteClock_) {
    inviteClock_ = add<CBmpNumLoad>(RTools::secToClockStr2(kInviteSeconds), kClockStyle);
    inviteClock_->setPosition(invite_->x() + (invite_->width() - inviteClock_->width()) / 2,
                              invite_->y() + invite_->height() + kClockBelow);
    inviteCountdown_ = make<PCountdown>(
        *this, kInviteSeconds, nullptr,
        [this] {
          invite_->setEnabled(true);
          inviteClock_->setVisible(false);
        },
        [this](int left) { inviteClock_->update(RTools::secToClockStr2(std::max(left, 0))); });
  }
  inviteClock_->setVisible(true);
  inviteCountdown_->start();
  // The chat shows other players' lines as plain text, markup apart: nothing here may be html.
  const std::string message = Lan::t(kTextInvitation, RoomRules::leaderLine(info), instance->name, instance->show_level,
                                     RoomRules::difficultyWord(Lan::t(kTextDifficulties), instance->difficulty));
  ChatBox::publicChat(message + RoomRules::joinLink(playerId(), info, *instance));
}

void DetailPanel::fight() {
  if (answer_.isNull()) return;
  // The handler holds nothing of the room: costs are booked and the battle opens even if the panel
  // has gone. A cost_physical of 5 is added as -5.
  RCircleLoading::send(SERVICE_FIGHT, {playerId()}, {.success = [](const Value& content) {
                         UserDataManager& player = UserDataManager::getInstance();
                         player.updateSingleAdd(UserDataManager::TYPE_PHYSICAL, -content["cost_physical"].toInt());
                         player.updateSingleAdd(UserDataManager::TYPE_GOLD, -content["cost_gold"].toInt());
                         openBattle(content["pk_id"]);
                       }});
}

// Shared by the leader's own start and the push that tells of a started fight, so both open the
// report the same way.
void DetailPanel::openBattle(const Value& reportId) {
  Screens::open(GameManager::PK, Value::object({{"pkID", reportId}, {"type", "team_instance"}, {"phptype", 3}}));
}

void DetailPanel::recevieNotice(const Value& data) {
  switch (data["type"].toInt()) {
    case kTeamChanged:
      // The room observes from show on, so a push can come before the first answer; that answer
      // will fill the room.
      if (answer_.isNull()) return;
      answer_.set("info", data["info"]);
      return draw();
    case kDisbanded:
      RAlert::floatMsg(Lan::t(kTextDisbanded));
      return TeamInstanceScene::getInstance().switchScene(TeamInstanceScene::kChoice);
    case kFightStarted: {
      // A list of the battle report's id and the stamina spent: [77, 5] takes 5 off and opens
      // report 77. Anything but a list is ignored.
      const Value& info = data["info"];
      if (!info.isList()) return;
      UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_PHYSICAL, -info[1].toInt());
      return openBattle(info[0]);
    }
    case kPutOut:
      RAlert::floatMsg(Lan::t(kTextPutOut));
      return TeamInstanceScene::getInstance().switchScene(TeamInstanceScene::kChoice);
    default: return;
  }
}

void DetailPanel::dispose() {
  // Ends a drag still under way, and drops the object that this room listened to, before the rows
  // go.
  DragManger::getInstance().dispose();
  TeamInstanceScene::getInstance().removeObserver(this);
  RSprite::dispose();
  answer_ = Value();
  isLeader_ = false;
  isReady_ = false;
  inspired_ = false;
  kickSeat_ = -1;
  rows_ = {};
  rowBlock_ = nullptr;
  title_ = nullptr;
  number_ = nullptr;
  inspireLine_ = nullptr;
  seatCount_ = nullptr;
  leaderHint_ = nullptr;
  start_ = ready_ = unready_ = invite_ = inspire_ = nullptr;
  // invite makes a new clock only when this is empty, so a rebuilt room would otherwise go on
  // using the old one.
  inviteClock_ = nullptr;
  inviteCountdown_ = nullptr;
}

}  // namespace teamInstance
