/*
 * Runs the rankings scene from the sheet's load to its claims. Once the sheet is ready, build()
 * lays out the title, the bottom bar and the panel of lists. A request method notes which group or
 * which of the flower and egg lists it asks for, and send() puts the player's sid and pt before
 * its arguments. Replies reach callBack(), which hands a list to the panel and answers a claim by
 * requesting its list again. The bar is driven by changeStatus(), addGift() and explainHandler(),
 * with giftIndex telling which list it stands for.
 */
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Send.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FWQwarScene3D.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Panel.h"

namespace {

constexpr uint32_t kNoReward = 41208, kNoPlace = 41218;
constexpr uint32_t kServerExplain = 41254, kFlowerExplain = 41252, kEggExplain = 41253;
constexpr double kGiftStep = 90, kGiftScale = 0.9;
constexpr Size kPanel{955, 540};  // With the own line.
constexpr double kPanelTop = 76, kBarHeight = 100;
constexpr double kStatusX = 110, kGiftsX = 470, kStatusGap = 10;

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

// Only lists 3 to 5 have an explanation; for the others the line stays empty.
std::string FWQ_War_My_Reward_Scene::explanation(int list, const Value& record) {
  switch (list) {
    case 3: return Lan::t(kServerExplain);
    case 4: return Lan::t(kFlowerExplain, record["flowers"].toInt());
    case 5: return Lan::t(kEggExplain, record["eggs"].toInt());
    default: return "";
  }
}

void FWQ_War_My_Reward_Scene::onShow(const Value&) {
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  // view_ is made first because build() adds to it. Until build() has run, panel_ and bar_ are
  // null, which callBack(), changeStatus() and onBack() check for.
  _bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
}

void FWQ_War_My_Reward_Scene::build() {
  const Size shown = StageArea::shown();
  const auto title = view_->addPicture({}, _bigImages, "myReward");
  title->setPosition(std::floor((shown.width - title->width()) / 2), 8);
  view_->add<PSwfLoaderButton>("assets/images/button/button_back_up.swf", "assets/images/button/button_back_down.swf",
                               "", shown.width - 110, 10, [this] { onBack(); });
  // The bar along the bottom.
  bar_ = view_->addAt<RSprite>({16, shown.height - 96}, true);
  const LabelStyle barText{.color = 0x9B825B, .size = 24, .bold = true};
  rankLabel_ = bar_->addPicture({0, 0}, _bigImages, "myTop");
  rank_ = bar_->addLabel({rankLabel_->width() + 8, 4}, {}, {.color = 0xFFEA00, .size = 24, .bold = true});
  bar_->addPicture({0, 46}, _bigImages, "smallTop");
  LabelStyle statusText = barText;
  // 470 - 110 - 10 leaves the status 350 wide before the rewards begin.
  statusText.width = kGiftsX - kStatusX - kStatusGap;
  status_ = bar_->addLabel({kStatusX, 48}, {}, statusText);
  // Shares the bar's top line with the rank label and figure, so addGift() shows either the
  // explanation or the rank.
  explain_ = bar_->addLabel({0, 4}, {}, barText);
  gifts_ = bar_->addAt<RSprite>({kGiftsX, 0}, true);
  claim_ = view_->addAt<PBmpButton>({shown.width - 180, shown.height - 80}, _bigImages, "btn_award_",
                                    [this] { getReward_backHandler(); });
  claimed_ = view_->addPicture({shown.width - 180, shown.height - 80}, _bigImages, "btn_award_4");
  // Between the title and the bar; a short screen shows it smaller.
  const double scale = std::min(1.0, (shown.height - kPanelTop - kBarHeight) / kPanel.height);
  // Centred by its scaled width. A shown height of 640 leaves 640 - 76 - 100 = 464 for 540, a
  // scale of about 0.86; from 716 up it keeps full size.
  panel_ = view_->addAt<FWQ_War_My_Reward_Panel>({std::floor((shown.width - kPanel.width * scale) / 2), kPanelTop});
  panel_->setScale(scale);
  panel_->initPanel(_bigImages);
  // The bar starts without a reward until a record arrives. changeStatus() uses the claim button
  // and the other parts, so this has to follow their creation.
  changeStatus(false, Lan::t(kNoReward));
  explainHandler(false, Value());
  hub().changeBgHandler(FWQwarScene3D::kFightsBg);
}

void FWQ_War_My_Reward_Scene::send(const char* command, Value::List args) {
  const auto& me = hub().infoFwqWarMy;
  // Leaves before the loading circle is shown, since without a request no reply would come to
  // close it.
  if (!me) return;
  RCircleLoading::showAlpha();
  args.insert(args.begin(), {me->sid, me->pt});
  PHPServer_PK_Server::getInstance().sendData(
      command, args,
      {.success = [claims = std::string_view(command).starts_with("ServerPkService.get"),
                   show = guard([this](const std::string& name, const Value& content) { callBack(name, content); })](
                      const std::string& name, const Value& content) {
        // A claimed reward is credited even when the scene has closed meanwhile.
        if (claims) CAwardShow::show(content["award"]);
        // Comes after the award, because callBack() answers a claim by requesting the list anew.
        show(name, content);
      }});
}

void FWQ_War_My_Reward_Scene::getRankTop(int group) {
  // Kept so that the reload after a claim asks for the same group.
  groupType = group;
  send(FWQ_War_Send::SEND_GET_RANK_TOP, {group});
}
void FWQ_War_My_Reward_Scene::getFWQtop() { send(FWQ_War_Send::SEND_GET_FWQ_TOP, {}); }
void FWQ_War_My_Reward_Scene::getFlowerTop() {
  // Flowers and eggs share their commands: 1 or 2 is the only difference, both in the claim and in
  // choosing which list to reload.
  isFlwoers = 1;
  send(FWQ_War_Send::SEND_GET_FLOWER_TOP, {1});
}
void FWQ_War_My_Reward_Scene::getEggTop() {
  isFlwoers = 2;
  send(FWQ_War_Send::SEND_GET_FLOWER_TOP, {2});
}
void FWQ_War_My_Reward_Scene::getWorthTop() { send(FWQ_War_Send::SEND_WORTH_TOP, {}); }
void FWQ_War_My_Reward_Scene::getGambilingTop() { send(FWQ_War_Send::SEND_GAMBILING_TOP, {}); }

// Lists 1 and 2 are claimed by one command without naming the group. Any index outside 1 to 5
// sends nothing here; bets are claimed one by one through getReward_Bet().
void FWQ_War_My_Reward_Scene::getReward_backHandler() {
  if (giftIndex == 1 || giftIndex == 2) return send(FWQ_War_Send::SEND_GET_RABK_TOP_GIFT, {});
  if (giftIndex == 3) return send(FWQ_War_Send::SEND_GET_FWQ_TOP_GIFT, {});
  if (giftIndex == 4 || giftIndex == 5) send(FWQ_War_Send::SEND_GET_FLOWER_TOP_GIFT, {isFlwoers});
}

void FWQ_War_My_Reward_Scene::getReward_Bet(int uid, int round) {
  send(FWQ_War_Send::SEND_GAMBILING_TOP_GIFT, {uid, round});
}

void FWQ_War_My_Reward_Scene::callBack(const std::string& type, const Value& content) {
  RCircleLoading::close();
  // The circle is closed before this check, so it also goes away when a reply finds no panel.
  if (!panel_) return;
  using namespace FWQ_War_Send;
  if (type == SEND_GET_RANK_TOP || type == SEND_GET_FWQ_TOP || type == SEND_GET_FLOWER_TOP) {
    return panel_->updateData(content);
  }
  if (type == SEND_WORTH_TOP) return panel_->updateData(content, false);
  if (type == SEND_GAMBILING_TOP) return panel_->updateData(content, false, true);
  // A claim has been shown and credited: the list comes again, now claimed.
  if (type == SEND_GET_RABK_TOP_GIFT) return getRankTop(groupType);
  if (type == SEND_GET_FWQ_TOP_GIFT) return getFWQtop();
  if (type == SEND_GET_FLOWER_TOP_GIFT) return isFlwoers == 1 ? getFlowerTop() : getEggTop();
  if (type == SEND_GAMBILING_TOP_GIFT) getGambilingTop();
}

// Turning it on shows both claim_ and claimed_, which lie on the same spot, so addGift() must
// follow to pick one. The status text itself stays visible in either state.
void FWQ_War_My_Reward_Scene::changeStatus(bool on, const std::string& text) {
  if (!bar_) return;
  for (const auto& part : std::initializer_list<Ref<DisplayObject>>{rankLabel_, rank_, gifts_, claim_, claimed_}) {
    part->setVisible(on);
  }
  // A longer status is set smaller to end short of the rewards or, without them, of the claim button's place.
  const double end = on ? kGiftsX : claim_->x() - bar_->x();
  // With rewards the limit is 350. Without them it is the shown width less 316, for example 820 on
  // a width of 1136.
  status_->setShrinkWidth(end - kStatusX - kStatusGap);
  status_->setHtml(text);
}

// A record that is no object, such as the empty array of a player without a place, counts as
// having no award. The bar then falls back to the status and the list's explanation.
void FWQ_War_My_Reward_Scene::addGift(const Value& record) {
  const DropList awards = record.isObject() ? DropList(record["award"]) : DropList();
  if (awards.empty()) {
    changeStatus(false, Lan::t(kNoReward));
    return explainHandler(true, record);
  }
  explainHandler(false, record);
  rank_->setHtml(record["rank"].toInt() <= 0 ? Lan::t(kNoPlace) : escapeHtml(record["rank"].toString()));
  // Icons of the record shown before would otherwise stay under the new ones.
  gifts_->disposeChildren();
  for (size_t i = 0; i < awards.size(); ++i) {
    const auto icon =
        gifts_->addAt<ItemDropDataBox>({kGiftStep * static_cast<double>(i), 0}, awards[i], 0, 0, 5, true, true);
    icon->setScale(kGiftScale);
    // Every type but kUser shows its amount, capped at 999: an award of 1500 reads 999.
    if (awards[i].type != DropRecord::kUser) {
      icon->setOwnNumVisible(true);
      icon->setOwnNum(std::min<int64_t>(awards[i].num, 999), 0);
    }
  }
  // 1 makes the button pressable and -1 puts the claimed picture in its place; any other value,
  // such as 0, leaves the button visible but disabled.
  const int state = record["can_receive"].toInt();
  claim_->setVisible(state != -1);
  claim_->setEnabled(state == 1);
  claimed_->setVisible(state == -1);
}

void FWQ_War_My_Reward_Scene::explainHandler(bool on, const Value& record) {
  if (explain_) explain_->setHtml(on ? explanation(giftIndex, record) : "");
}

void FWQ_War_My_Reward_Scene::onBack() {
  // With a list open, back only folds it into the strip; a further press leaves the scene.
  if (panel_ && panel_->moveType == "open") return panel_->onItemClickHandler();
  hub().initWarLsitSever();
}

// The references are dropped so that the null checks in callBack(), changeStatus(),
// explainHandler() and onBack() hold once the scene is closed.
void FWQ_War_My_Reward_Scene::dispose() {
  if (_bigImages) _bigImages->dispose();
  BasicScene::dispose();
  _bigImages = nullptr;
  view_ = nullptr;
  panel_ = nullptr;
  bar_ = nullptr;
  rankLabel_ = nullptr;
  rank_ = status_ = explain_ = nullptr;
  gifts_ = nullptr;
  claim_ = nullptr;
  claimed_ = nullptr;
}
