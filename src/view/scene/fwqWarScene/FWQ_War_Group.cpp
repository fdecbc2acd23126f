/*
 * Shows the entry screen of the two groups in two passes. Opening the scene puts up a plain
 * background and asks for the picture sheet; build() runs from that sheet's callback, since nearly
 * everything it draws is cut from the sheet. It ends by asking the server for the groups' state,
 * and callBack() then adds the awards, places the marker and sets two buttons. The player's record
 * in FWQwarScene is shared: the request takes its server from it, and the reply writes the group
 * back to it.
 */
#include "view/scene/fwqWarScene/FWQ_War_Group.h"

#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/drop/DropRecord.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"
#include "view/scene/fwqWarScene/chat/ChatAction.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/fwqWar/4";
constexpr char kBackground[] = "assets/images/ui/fwqWar/groupingBG.swf";
constexpr char kMusic[] = "fwqWarSong";
constexpr int kSkyText = 41280;
constexpr int kEarthText = 41281;
constexpr char kRed[] = "<font color='#b90000'>";
constexpr char kRedEnd[] = "</font>";
constexpr int kIndent = 19;  // Blanks that leave room for the "txt" picture on the first line.
constexpr double kHeadingY = 78, kAwardsY = 140, kRulesY = 246;
constexpr double kRulesWidth = 420;
// One award box and the space after it; showAwards() counts 80 of these 90 as the box.
constexpr double kAwardStep = 90;
constexpr double kButtonStep = 130, kButtonsLeft = 16, kButtonsUp = 84;
constexpr double kIntoUp = 190;
constexpr double kMarkerUp = 240;  // just over the "into" button, below the rules of a low screen

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

void FWQ_War_Group::onShow(const Value&) {
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  initBg();
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void FWQ_War_Group::build() {
  SoundManager::getInstance().playBackSound(kMusic);
  // The background comes with shades of its own, and the group pictures stand on it, beneath them.
  if (topStrip_) topStrip_->discard();
  if (bottomStrip_) bottomStrip_->discard();
  // Takes the place of the plain background that onShow() put up while the sheet was loading.
  initBg(kBackground);
  const Size shown = StageArea::shown();
  const double middle = std::floor(shown.width / 2);
  const auto ground = make<RSprite>();
  // The ground gets the same offset as view_, so positions reckoned from the shown area fit both.
  ground->setPosition(view_->position());
  addChildAt(ground, childIndex(background_) + 1);
  const auto earth = ground->addPicture({}, sheet_, "img_2");
  // The two pictures meet at the middle: earth ends there and sky begins there, both standing on
  // the lower edge.
  earth->setPosition(middle - earth->width(), shown.height - earth->height());
  const auto sky = ground->addPicture({}, sheet_, "img_1");
  sky->setPosition(middle, shown.height - sky->height());
  // Added again after the ground pictures, so that the buttons and texts in view_ stand over them.
  addChild(view_);

  const auto close = view_->add<PSwfLoaderButton>(
      StatePaths{"assets/images/button/btn_close1_up.swf", "assets/images/button/btn_close2_up.swf", ""},
      [] { Screens::goHome(); });
  close->setPosition(shown.width - 90, 10);
  view_->addAt<PSwfLoaderButton>({shown.width - 180, 10}, CommonButtons::named("btn_help"),
                                 [] { FWQwarScene::openHelp(); });
  const auto title = view_->addPicture({}, sheet_, "title");
  title->setPosition(std::floor((shown.width - title->width()) / 2), 8);

  // Places a button by its slot in the bottom row: slots 0 to 3 start at x 16, 146, 276 and 406.
  const auto bottomButton = [&](int index, const char* name, Action onClick) {
    return view_->addAt<PBmpButton>({kButtonsLeft + index * kButtonStep, shown.height - kButtonsUp}, sheet_, name,
                                    std::move(onClick));
  };
  myMatchInformation_ = bottomButton(0, "myMatchInformationBtn_", [] { hub().sendMyWarInforMation(0); });
  rewardBtn_ = bottomButton(1, "rewardBtn_", [] { hub().changeTitle(FWQwarScene::kRewards); });
  // The click reads the player's record without a check, so the record must exist whenever this
  // button is enabled. The line below sees to that here, and initSever() sends no request without
  // the record.
  visitBtn_ = bottomButton(2, "visitBtn_", [] {
    const InfoFwqWarMy& me = *hub().infoFwqWarMy;
    hub().changeTitle(FWQwarScene::kWorship, Value::list({me.pt, me.sid, me.pk_server_url}));
  });
  visitBtn_->setEnabled(hub().infoFwqWarMy && hub().infoFwqWarMy->isVisit);
  // Decided once, while the screen is built: without a chat connection the fourth slot stays empty
  // and chatBtn_ stays null.
  if (ChatAction::getInstance().hasConnected())
    chatBtn_ = bottomButton(3, "chatBtn_", [] { ServerWarChatUI::getInstance().show(); });

  struct Half {
    const char* heading;
    int rules;
    double centre;
    int group;
  };
  // The centres lie at one and three quarters of the width: 1136 wide gives a middle of 568 and
  // centres 284 and 852. callBack() works out the same two centres for awards and marker, so a
  // change here has to be made there too.
  const Half halves[] = {{"txt_2", kEarthText, std::floor(middle / 2), 1},
                         {"txt_1", kSkyText, std::floor(middle * 3 / 2), 2}};
  for (const Half& half : halves) {
    const auto heading = view_->addPicture({}, sheet_, half.heading);
    heading->setPosition(half.centre - std::floor(heading->width() / 2), kHeadingY);
    const double left = half.centre - kRulesWidth / 2;
    view_->addLabel({left, kRulesY}, std::string(kIndent, ' ') + Lan::t(half.rules, kRed, kRedEnd),
                    {.color = 0x530E06, .size = 24, .width = kRulesWidth, .wrap = true, .leading = 4});
    view_->addPicture({left, kRulesY}, sheet_, "txt");
    // The group number is copied into the click handler, because halves is gone by the time of a
    // click.
    const auto into = view_->add<PBmpButton>(sheet_, "intoBtn_", [group = half.group] {
      // Set before the request: the preliminary round's screen takes the group in its title from
      // this field.
      hub().panrGroupID = group;
      hub().initWarLsitSever();
    });
    into->setPosition(half.centre - std::floor(into->width() / 2), shown.height - kIntoUp);
  }
  youHereImg_ = view_->addPicture({}, sheet_, "youHere");
  youHereImg_->setVisible(false);
  // Comes last, as the reply uses the marker and the buttons made above.
  initSever();
}

// Without the player's record nothing is asked, and the screen stays as build() drew it, with no
// awards and no marker.
void FWQ_War_Group::initSever() {
  const auto& me = hub().infoFwqWarMy;
  if (!me) return;
  PHPServer_PK_Server::getInstance().sendData(
      kLevelGroup, {me->sid, me->pt},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); }),
       .noticeError = [] { RCircleLoading::close(); }});
}

// Collects the records first, because the row is centred and its start depends on how many there
// are.
void FWQ_War_Group::showAwards(const Value& awards, double middle) {
  std::vector<DropRecord> shown;
  for (const Value& record : awards) {
    if (!record.isObject()) break;  // The row ends at the first missing record.
    shown.emplace_back(record);
  }
  // The space after the last box does not count: three awards take 3 * 90 - 10 = 260, so the row
  // starts 130 left of the middle.
  const double left = middle - std::floor((shown.size() * kAwardStep - (kAwardStep - 80)) / 2);
  for (size_t i = 0; i < shown.size(); ++i) {
    view_->add<ItemDropDataBox>(shown[i], left + i * kAwardStep, kAwardsY, 5, true, true);
  }
}

// Replies of another type are dropped, and so is one that comes after dispose() has cleared view_.
void FWQ_War_Group::callBack(const std::string& type, const Value& reply) {
  if (type != kLevelGroup || !view_) return;
  const double middle = std::floor(StageArea::shown().width / 2);
  showAwards(reply["champion_award"]["0"]["award"], std::floor(middle / 2));
  showAwards(reply["champion_award"]["1"]["award"], std::floor(middle * 3 / 2));
  const int group = reply["my_group"].toInt();
  // Groups 1 and 2 have a half on this screen; with another number the marker stays hidden.
  youHereImg_->setVisible(group == 1 || group == 2);
  if (group == 1 || group == 2) {
    const double centre = group == 1 ? std::floor(middle / 2) : std::floor(middle * 3 / 2);
    // Over the group's own building.
    const Size shown = StageArea::shown();
    youHereImg_->setPosition(centre - std::floor(youHereImg_->width() / 2), shown.height - kMarkerUp);
  }
  myMatchInformation_->setEnabled(reply["server_uid"].toInt() != 0);
  visitBtn_->setEnabled(reply["can_mobai"].toInt() == 1);
  // Stored as it came, even when it is neither 1 nor 2.
  if (hub().infoFwqWarMy) hub().infoFwqWarMy->my_group = group;
}

// The sheet is disposed of while sheet_ still holds it. Clearing view_ is also what makes
// callBack() ignore a late reply.
void FWQ_War_Group::dispose() {
  if (sheet_) sheet_->dispose();
  BasicScene::dispose();
  sheet_ = nullptr;
  view_ = nullptr;
  myMatchInformation_ = nullptr;
  rewardBtn_ = nullptr;
  visitBtn_ = nullptr;
  chatBtn_ = nullptr;
  youHereImg_ = nullptr;
}
