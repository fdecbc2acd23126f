/*
 * Runs the screen of a voyage under way, with the interface here and the sea in SailingScene3D on
 * the GPU layer. onShow keeps the departure's record and opens the sheet, whose callback builds
 * both. When the helm game is won, the chosen city is sent; success and failure alike end in
 * endHelm, which tells the panel the city to open. The scene is a singleton, so dispose resets
 * what the next voyage would otherwise inherit.
 */
#include "view/scene/voyage/sailing/SailingScene.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/message/RCircleLoading.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/MainChatBox.h"
#include "view/scene/voyage/com/ComHangHaiLing.h"
#include "view/scene/voyage/com/ComZaiZhong.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageCities.h"
#include "view/scene/voyage/sailing/HelmPanel.h"
#include "view/scene/voyage/sailing/SailingScene3D.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/sea";
constexpr int kFog = 2;
constexpr double kBarY = 20;
constexpr double kBarWidth = 520;
constexpr Point kLabelAt{20, 100};
constexpr Point kPortAt{140, 96};
constexpr Point kLoadAt{90, -50};
constexpr Point kTokensAt{330, -50};

}  // namespace

SailingScene::SailingScene() = default;

SailingScene::~SailingScene() = default;

// Decides which port the label names. Without a record the saved state's city counts; in fog, when
// the second entry of the first event is 2, the player's choice does, otherwise the record's city:
// chosen 5 with to_city 3 gives 5 in fog and 3 elsewhere.
int SailingScene::destinationOf(const Value& record, int chosen, int stateCity) {
  if (record.isNull()) return stateCity;
  return record["event_info"][0][1].toInt() == kFog ? chosen : record["to_city"].toInt();
}

void SailingScene::onShow(const Value& data) {
  // A helm game that a closed voyage left half done must not hold up this one.
  startHelmBoo = false;
  record_ = data;
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

// Null until the sheet has been opened, and again after dispose.
Ref<BitmapData> SailingScene::getD(const std::string& name) const {
  return sheet_ ? sheet_->getBitmapData(name) : nullptr;
}

Ref<Bitmap> SailingScene::getB(const std::string& name, double x, double y) const {
  const auto picture = make<Bitmap>(getD(name));
  picture->setPosition(x, y);
  return picture;
}

void SailingScene::build() {
  MainChatBox::getInstance().setShown(true);
  GpuStageStart::start<SailingScene3D>(nullptr, record_);
  initBg();
  const Point corner{-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)};
  const Size shown = StageArea::shown();
  const auto view = addAt<RSprite>(corner, true);
  _expBar = view->add<ProgressBarRed>(std::floor((shown.width - kBarWidth) / 2), kBarY, true);
  _expBar->setBgMsg(getD("航程"));
  _expBar->setMsgVisible(false);
  _expBar->update(0, 1);
  view->addChild(getB("目的地", kLabelAt.x, kLabelAt.y));
  port_ = view->addAt<CSpriteImageCache>(kPortAt);
  view->addAt<ComZaiZhong>({kLoadAt.x, shown.height + kLoadAt.y});
  view->addAt<ComHangHaiLing>({kTokensAt.x, shown.height + kTokensAt.y});
  LoginDataManger& holder = LoginDataManger::getInstance();
  // The time left is updated before the state is read. Without a record the state is used as it
  // stands, and with neither the port is 0.
  if (!record_.isNull()) holder.updataTime(record_["left_time"].toInt());
  const auto& state = holder.data();
  setPort(destinationOf(record_, toCity, state ? state->to_city_id : 0));
}

void SailingScene::setPort(int id) {
  // The id is kept even while there is no picture to update.
  _id = id;
  if (port_) port_->update(VoyageCities::namePicture(id));
}

void SailingScene::showHelmPanel(bool show) {
  if (show) {
    if (helm_) helm_->dispose();
    helm_ = make<HelmPanel>(true);
    helm_->initPanel(sheet_);
    helm_->setAlpha(0);
    // In the middle of the screen, whose corner lies at minus the offsets.
    addChild(helm_, {std::floor((GameManager::stageWidth - kHelmSize.width) / 2) - GameManager::offsetX,
                     std::floor((GameManager::stageHeight - kHelmSize.height) / 2) - GameManager::offsetY});
    tween(helm_, kHelmFadeIn, {.alpha = 1});
    return;
  }
  if (!helm_) return;
  // Taken out of helm_ at once, so a second close finds nothing and a new helm may open during the
  // fade; the callback holds the old panel until it is disposed.
  const Ref<HelmPanel> closing = std::move(helm_);
  tween(closing, kHelmFadeOut, {.alpha = 0}, {.onComplete = [closing] { closing->dispose(); }});
}

void SailingScene::sendHandler() {
  RCircleLoading::send(SEND_TYPE, {playerId(), toCity},
                       {.success = guard([this](const Value& content) { callBack(SEND_TYPE, content); }),
                        .noticeError = guard([this] { endHelmInServersCity(); }),
                        // Else the helm would wait for ever, its button spent.
                        .systemError = guard([this] { endHelmInServersCity(); })});
}

void SailingScene::callBack(const std::string& command, const Value& content) {
  if (command != SEND_TYPE) return;
  // The answer may come wrapped in a result entry or bare; both are read alike.
  const Value& result = content.has("result") ? content["result"] : content;
  LoginDataManger::getInstance().updataTime(result["left_time"].toInt());
  endHelm(toCity);
}

// After a failed request the ship goes to the server's city, taken from the sailing's record, or
// to 0 when the sailing has gone.
void SailingScene::endHelmInServersCity() {
  const auto sea = GpuStageStart::getChild<SailingScene3D>();
  endHelm(sea ? sea->_data["to_city"].toInt() : 0);
}

void SailingScene::endHelm(int city) {
  if (helm_) helm_->toCity(city);
}

void SailingScene::dispose() {
  // A helm still open has no fade-out running that would dispose it.
  if (helm_) helm_->dispose();
  GpuStageStart::stop();
  BasicScene::dispose();
  MainChatBox::getInstance().setShown(false);
  startHelmBoo = false;
  record_ = Value();
  sheet_ = nullptr;
  port_ = nullptr;
  helm_ = nullptr;
  _expBar = nullptr;
}
