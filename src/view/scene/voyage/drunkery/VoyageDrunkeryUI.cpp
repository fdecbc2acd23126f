/*
 * Runs the tavern window: showing it loads the sheet, then build makes the card backgrounds, the
 * buttons and the two side panels and asks the server for the tavern's state. An answer becomes a
 * new DrunkeryData that feeds both panels and the ranking effect. A card's share event sends the
 * goods id and covers that card for the time the server returns. When the login data reports its
 * time-out, the state is requested again. dispose drops the panels, data and pictures, and methods
 * that may be called outside that span test their references first.
 */
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/drunkery/CheckMyBoatPanel.h"
#include "view/scene/voyage/drunkery/DrunkeryData.h"
#include "view/scene/voyage/drunkery/DrunkeryEvent.h"
#include "view/scene/voyage/drunkery/DrunkeryLfPanel.h"
#include "view/scene/voyage/drunkery/DrunkeryRtPanel.h"
#include "view/scene/voyage/drunkery/ItemDrunkery1.h"
#include "view/scene/voyage/drunkery/MapAlert.h"
#include "view/scene/voyage/drunkery/RankAlert.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/drunkery";
constexpr uint32_t kRefreshed = 37000, kShared = 37001;
constexpr int kGuide = 2033, kLastPoint = 203313;
// The border keeps its size while the middle stretches: a card of 140 by 155 has a middle of 100
// by 115.
constexpr int kCardBorder = 20;

struct CardPicture {
  const char* region;
  Size size;
};
// The five card backgrounds, drawn once an opening: the card, its cover, the news card, the pressed card, the cargo.
constexpr CardPicture kCards[] = {{"bg_item1", {140, 155}},
                                  {"bg_item2", {140, 155}},
                                  {"bg_item1", {137, 190}},
                                  {"bg_item3", {140, 155}},
                                  {"boat/item_bg2", {190, 185}}};

constexpr double kTitleY = 40;
constexpr Point kMapAt{40, 20};
constexpr Point kShareAt{640, 20};
constexpr Point kEffectAt{630, 10};
constexpr Point kMarketAt{770, 20};
constexpr Point kLeftAt{14, 84};
constexpr Point kRightAt{484, 84};
constexpr Point kFooterAt{0, 612};

}  // namespace

void VoyageDrunkeryUI::onShow(const Value&) {
  initUI();
  loadSheet(kSheet, [this] { build(); });
}

void VoyageDrunkeryUI::build() {
  // The position in kCards is the index in itemBMD_, and the accessors itemBMD1 to itemBMD5 read
  // by that index, so reordering the table would swap the pictures between their users. They are
  // made here, before the panels are added.
  for (int i = 0; i < 5; ++i) {
    itemBMD_[i] = RTools::getGrid9BitmapData(sheet_->getBitmapData(kCards[i].region), kCards[i].size.width,
                                             kCards[i].size.height, Padding(kCardBorder));
  }
  addPicture({}, sheet_, "title")->centerOn({size.width / 2, kTitleY});
  addAt<PBmpButton>(kMapAt, sheet_, "btn_map", [] { make<MapAlert>(); });
  addAt<PBmpButton>(kShareAt, sheet_, "btn_share", [this] { showRanking(); });
  effect_ = addAt<CMovieBigImagesTexiao>(kEffectAt, "libao");
  addAt<PBmpButton>(kMarketAt, sheet_, "btn_jy",
                    [] { VoyageScene::getInstance().SwitchUI(VoyageScene::UI_VOYAGE_JIAOYI); });
  addImage(kFooterAt, "assets/images/img/mrdown");
  lf_ = addAt<DrunkeryLfPanel>(kLeftAt);
  rt_ = addAt<DrunkeryRtPanel>(kRightAt);
  raiseButtons();
  requestData();
  // The cast gives null when the event came from something other than a card, and share returns at
  // once on null.
  on(DrunkeryEvent::EVENT_SHARE, [this](Event& event) { share(dynamic_cast<ItemDrunkery1*>(event.target)); });
  listen(LoginDataManger::getInstance(), LoginDataManger::EVENT_TIME_OUT, [this] {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kRefreshed));
    requestData();
    PAlertObject::manager().clearAll();
  });
}

void VoyageDrunkeryUI::requestData() {
  // Without login data the request still goes out, with 0 as the city id.
  const auto& state = LoginDataManger::getInstance().data();
  PHPServer::getInstance().sendData(SHOW_DRUNKERY, {playerId(), state ? state->to_city_id : 0},
                                    {.success = guard([this](const Value& content) { onData(content); }),
                                     .noticeError = [] { RCircleLoading::close(); }});
}

void VoyageDrunkeryUI::onData(const Value& content) {
  // The data object is replaced whole rather than edited, so a holder of the earlier reference
  // keeps the earlier state. The panels need no null test here: requestData is first called after
  // build has made them.
  data_ = make<DrunkeryData>(content["result"]);
  lf_->setDataList(data_->city_goods);
  rt_->setData(data_);
  // A status of 0 means the ranking award is still open, so the effect runs; RankAlert turns it
  // off after a successful collect.
  showRankEffect(data_->top_reward_status == 0);
}

void VoyageDrunkeryUI::showRankEffect(bool show) {
  // effect_ is null before build and after dispose, and RankAlert may call this from a late
  // answer.
  if (effect_) effect_->update(show);
}

void VoyageDrunkeryUI::share(ItemDrunkery1* card) {
  if (!card || !card->data()) return;
  // The card may be gone by the time the server answers, so the callback holds it weakly. The
  // message and the award are shown in either case; only the covering is skipped when lock finds
  // no card.
  const Weak<ItemDrunkery1> shared(card);
  RCircleLoading::send(SHARE_GOODS, {playerId(), card->data()->goods_id},
                       {.success = [shared, covered = guard([](const Ref<ItemDrunkery1>& card, int seconds) {
                                              card->setMaskVisibleByTime(seconds);
                                            })](const Value& content) {
                         const Value& result = content["result"];
                         SFloatTextEff::getInstance().addNormalFloat(Lan::t(kShared));
                         AwardDropPanel::showAward(DropList(result["drop"]));
                         if (const auto card = shared.lock()) covered(card, result["share_left_time"].toInt());
                       }});
}

void VoyageDrunkeryUI::showRanking() {
  RCircleLoading::send(SHARE_TOP, {playerId()},
                       {.success = guard([](const Value& content) { make<RankAlert>(content); })});
}

void VoyageDrunkeryUI::showCargo() {
  if (!data_ || !lf_) return;
  make<CheckMyBoatPanel>(this, data_->user_goods, lf_->x(), lf_->y());
}

void VoyageDrunkeryUI::showComplete() {
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuide, kLastPoint, {0, 0}, GuideDirection::Up}});
}

void VoyageDrunkeryUI::dispose() {
  GuideManager::getInstance().clear({kLastPoint});
  // A window closed before it has a sheet leaves the dialogs of the shared manager alone.
  if (sheet_) PAlertObject::manager().clearAll();
  BasicUI::dispose();
  for (auto& picture : itemBMD_) picture.reset();
  // Dropping these references is what makes showCargo and showRankEffect do nothing once the
  // window is disposed.
  lf_.reset();
  rt_.reset();
  data_.reset();
  effect_.reset();
}
