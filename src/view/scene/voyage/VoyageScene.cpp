/*
 * Routes control for the sea trade: showing the frame requests the ship's state, and the answer
 * picks the first sub-scene, the port or sailing. From then on the changes go through
 * switchScene(), which closes one sub-scene before it shows the next. Two tables turn the public
 * name constants into scene getters and registry keys. shown_ decides how requests are treated:
 * without it, state answers are dropped and sub-scenes open outside the frame. The voyage state
 * itself lives in LoginDataManger, which both leave() and dispose() clear.
 */
#include "view/scene/voyage/VoyageScene.h"

#include <algorithm>
#include <string_view>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "core/scene/SystemEventManager.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "view/LoadingManager.h"
#include "view/chat/MainChatBox.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/harbor/HarborScene.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"
#include "view/scene/voyage/map/MapShowScene.h"
#include "view/scene/voyage/sailing/ArrivalAward.h"
#include "view/scene/voyage/sailing/SailingScene.h"

namespace {

constexpr int kSwitchingText = 1158;
// Distance of the close button's left edge from the stage's right edge, so it is negated before
// use as an x offset.
constexpr double kCloseFromRight = 90;

struct SubScene {
  std::string_view name;
  IScene& (*scene)();
  bool hidesChat;
  const char* key;  // The sub-scene's own registry key, by which it also opens outside the frame.
};

// A sub-scene missing here cannot be shown by switchScene(): its name would only close the present
// one. The getters are called on a switch, not when the table is built.
const SubScene kSubScenes[] = {
    {VoyageScene::VOYAGE_MAIN_SCENE, []() -> IScene& { return VoyageMainScene::getInstance(); }, false,
     GameManager::VOYAGE_MAIN},
    {VoyageScene::VOYAGE_MAP_SCENE, []() -> IScene& { return MapShowScene::getInstance(); }, true,
     GameManager::VOYAGE_MAP},
    {VoyageScene::VOYAGE_SAILING_SCENE, []() -> IScene& { return SailingScene::getInstance(); }, true,
     GameManager::VOYAGE_SAILING},
    {VoyageScene::VOYAGE_HARBOR_SCENE, []() -> IScene& { return HarborScene::getInstance(); }, true,
     GameManager::VOYAGE_HARBOR},
};

// Gives null for a name not in the table, the empty one included; switchScene() relies on that to
// close without opening anything.
const SubScene* subScene(std::string_view name) {
  const auto found = std::ranges::find(kSubScenes, name, &SubScene::name);
  return found == std::end(kSubScenes) ? nullptr : &*found;
}

struct PanelWord {
  std::string_view word;
  const char* key;
};

constexpr PanelWord kPanels[] = {
    {VoyageScene::VOYAGE_EXCHANGE_UI, GameManager::VOYAGE_EXCAHNGE},
    {VoyageScene::VOYAGE_SHANDAO_UI, GameManager::VOYAGE_SHANDAO},
    {VoyageScene::UI_VOYAGE_XINGSHANG, GameManager::VOYAGE_XINGSHANG},
    {VoyageScene::UI_VOYAGE_JIAOYI, GameManager::VOYAGE_JIAOYI},
    {VoyageScene::UI_VOYAGE_BOAT, GameManager::VOYAGE_BOAT},
    {VoyageScene::UI_VOYAGE_DRUNKERY, GameManager::VOYAGE_DRUNKERY},
    {VoyageScene::UI_VOYAGE_TREASURE, GameManager::VOYAGE_TREASURE},
};

}  // namespace

VoyageScene::VoyageScene() = default;

VoyageScene::~VoyageScene() = default;

void VoyageScene::onShow(const Value& data) {
  shown_ = true;
  // Kept for two later uses: onState() hands it on to the port, and leave() reads from it where to
  // go back to.
  jump_ = InfoSystemJump::fromData(data);
  // Undoes the game's offset, so that the button is placed from the stage's corner: with offsets
  // of 50 and 20 the corner is at (-50, -20).
  const Point corner{-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)};
  // The way out while no sub-scene is up. The first switch hides it, so it stays usable when the
  // state never arrives.
  close_ = addAt<PSwfLoaderButton>(
      corner + StageArea::fromTopRight({-kCloseFromRight, 0}),
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [this] { leave(); });
  requestLoginData();
}

void VoyageScene::requestLoginData() {
  RCircleLoading::send(
      LoginDataManger::SHOW_SHIPPING, {playerId()},
      {.success = guard([this](const Value& content) { callBack(LoginDataManger::SHOW_SHIPPING, content); })});
}

// An answer that comes after dispose() must not open a sub-scene in a closed frame, hence the test
// of shown_.
void VoyageScene::callBack(const std::string& command, const Value& content) {
  if (!shown_ || command != LoginDataManger::SHOW_SHIPPING) return;
  onState(content);
}

void VoyageScene::onState(const Value& content) {
  LoginDataManger& holder = LoginDataManger::getInstance();
  holder.init();
  holder.update(content["result"]);
  const auto& state = holder.data();
  // Without a state there is nothing to choose by; the frame stays empty with its close button.
  if (!state) return;
  if (state->inPort()) {
    // A ship that arrived while the player was away: this answer booked its award.
    ArrivalAward::tellArrived();
    switchScene(VOYAGE_MAIN_SCENE, jump_ ? jump_->toData() : Value());
  } else {
    switchScene(VOYAGE_SAILING_SCENE);
  }
}

void VoyageScene::switchScene(const std::string& name, const Value& data) {
  const SubScene* picked = subScene(name);
  if (!shown_) {
    // Asked by a sub-scene opened by its key alone, as the harbor: one shown in this frame would stand nowhere on the
    // stage while the asking one stayed, so the next opens by its own key in its place (the port by the voyage).
    if (picked) Screens::open(picked->key, data);
    return;
  }
  // Asking for the sub-scene already shown returns here, so its new data is not passed on.
  if (name == currentName_) return;
  if (close_) close_->setVisible(false);
  // The cover is for a change between two sub-scenes; the first one after opening appears without
  // it.
  if (current_) {
    LoadingManager& cover = LoadingManager::getInstance();
    cover.close(false);
    cover.show();
    cover.setTF(Lan::t(kSwitchingText));
  }
  // The chat is hidden before the new sub-scene shows, and dispose() shows it again.
  if (picked && picked->hidesChat) MainChatBox::getInstance().setShown(false);
  if (current_) current_->close();
  current_ = picked ? &picked->scene() : nullptr;
  // Recorded for an unknown name too, with current_ null. It is set before show(), so a sub-scene
  // that asks for itself while being shown is stopped by the comparison above.
  currentName_ = name;
  if (current_) current_->show(*this, data);
}

void VoyageScene::childAdded(DisplayObject& child) {
  // A sub-scene stands at the frame's origin, also one that stood alone on the scene layer before, at the layout's.
  if (auto* scene = dynamic_cast<BasicScene*>(&child)) scene->setPosition(0, 0);
}

void VoyageScene::SwitchUI(const std::string& word, const Value& data) {
  for (const PanelWord& panel : kPanels) {
    if (panel.word == word) return SystemEventManager::getInstance().show(panel.key, data);
  }
}

void VoyageScene::leave() {
  // Held in a local of its own, so the jump does not depend on jump_, which dispose() clears.
  if (const auto back = jump_ ? jump_->from : nullptr) {
    SystemJumpManager::jump(back);
  } else {
    Screens::open(GameManager::HOUSHAN);
  }
  LoginDataManger::getInstance().dispose();
}

void VoyageScene::dispose() {
  if (shown_) {
    // Has to run while shown_ is still true: otherwise switchScene() would take its
    // outside-the-frame branch and leave the sub-scene open. With none shown, the empty name
    // equals currentName_ and nothing happens.
    switchScene({});
    MainChatBox::getInstance().setShown(true);
  }
  shown_ = false;
  BasicScene::dispose();
  LoginDataManger::getInstance().dispose();
  current_ = nullptr;
  currentName_.clear();
  close_ = nullptr;
  jump_ = nullptr;
}
