/*
 * Builds the achievement screen, whose two large buttons lead to its wings, and supplies the frame
 * that the wings use too. The steps run in a chain: the sheet opens, the background loads, the
 * frame is added, and only then does the scene ask the server for its counts. The answer creates
 * the two buttons. Positions are worked out from the window's edges and then shifted by the screen
 * offset into the scene's own coordinates.
 */
#include "view/scene/achievement/AchievementScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/achievement/AchievementBubbles.h"

namespace {

constexpr uint32_t kBuildingsText = 41249, kCommendationsText = 41250, kRewardWaitsText = 41264;
constexpr double kHighlightTop = 70, kNameAbove = 30, kBubbleLeftOfRight = 200, kBubbleTop = 30;
constexpr double kLeftGap = 20, kRightGap = 10;

}  // namespace

// `ready` runs last, after the background has loaded and the buttons and title are in place, so
// what it adds lies above the frame. It may be empty.
void AchievementScene::buildFrame(RSprite& scene, const Ref<CBigImages>& sheet, const std::string& background,
                                  const std::string& closeKey, Action ready) {
  const int width = GameManager::windowsWidth, height = GameManager::windowsHeight;
  const auto picture = scene.add<PSwfBitmap>(
      background, 0, 0,
      scene.guard([&scene, sheet, closeKey, ready = std::move(ready), width, height](PSwfBitmap& loaded) {
        // Dividing by the current scale gives the picture's natural size, so the result does not
        // depend on any scale it already has.
        const double w = loaded.width() / loaded.scaleX(), h = loaded.height() / loaded.scaleY();
        // The larger ratio covers the window in both directions: a 1000 by 800 picture in a 1500
        // by 1000 window is scaled by 1.5, not 1.25, and runs over in height. A picture without a
        // size is left alone, which avoids a division by zero.
        if (w > 0 && h > 0) loaded.setScale(std::max(width / w, height / h));
        const auto close = scene.addChild(make<PSwfLoaderButton>("assets/images/button/tips_close_1",
                                                                 "assets/images/button/tips_close_2", "", 0, 0,
                                                                 [closeKey] { Screens::open(closeKey); }));
        close->setPosition(width - 90 - GameManager::offsetX, 10 - GameManager::offsetY);
        const auto help = scene.addChild(make<PSwfLoaderButton>("assets/images/button/btn_help_1_up",
                                                                "assets/images/button/btn_help_1_down", "", 0, 0,
                                                                [] { showHelp(); }));
        help->setPosition(width - 170 - GameManager::offsetX, 10 - GameManager::offsetY);
        const auto title = scene.addPicture({}, sheet, "title");
        title->setPosition(-GameManager::offsetX, -GameManager::offsetY);
        if (ready) ready();
      }));
  picture->setPosition(-GameManager::offsetX, -GameManager::offsetY);
}

// `sheet` must be a variable that lives as long as the wing, such as one of its fields. The
// callback keeps a reference to it and reads it only once the sheet has opened.
void AchievementScene::openWing(RSprite& wing, Ref<CBigImages>& sheet, const std::string& stem, Action build) {
  sheet = CBigImages::open(wing, stem, [&wing, &sheet, build = std::move(build)] {
    buildFrame(wing, sheet, "assets/images/ui/achievement/bg_1.swf", GameManager::ACHIEVEMENT_MAIN, build);
  });
}

void AchievementScene::showHelp() {
  make<HelpAlert>("assets/images/ui/achievement/help.jpg", 800, 500, 10, 60, Action{}, "img_guid9_2");
}

void AchievementScene::onShow(const Value&) {
  sheet_ = CBigImages::open(*this, "assets/images/ui/achievement/1", [this] {
    buildFrame(*this, sheet_, "assets/images/ui/achievement/bg.swf", GameManager::MAIN, [this] {
      // Sent only after the frame stands, so callBack can rely on the sheet and its buttons come
      // out on top.
      PHPServer::getInstance().sendData(
          SERVICE_SHOW, {playerId()},
          {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
    });
  });
}

void AchievementScene::callBack(const std::string& command, const Value& content) {
  // Skips answers to other commands, and any that come when dispose() has already let go of the
  // sheet.
  if (command != SERVICE_SHOW || !sheet_) return;
  const Value& result = content["result"];
  // Type 1 opens the first wing; any other type opens the second.
  const auto open = [](int type) {
    Screens::open(type == 1 ? GameManager::ACHIEVEMENT_TIANGONGFANG : GameManager::ACHIEVEMENT_BIAOZHANGTANG);
  };
  const int height = GameManager::windowsHeight, width = GameManager::windowsWidth;
  const auto building = add<Btn_Main>();
  building->initPanel(sheet_, 1, open, result["tgf_num"].toString() + Lan::t(kBuildingsText),
                      result["tgf_award"].toInt() == 1);
  // Placed after initPanel, because the button's height comes from the pictures added there. In a
  // window 768 high, a button 400 high starts 184 below the window's top.
  building->setPosition(kLeftGap - GameManager::offsetX, (height - building->height()) / 2 - GameManager::offsetY);
  const auto commendation = add<Btn_Main>();
  commendation->initPanel(sheet_, 2, open, result["wlbz_num"].toString() + Lan::t(kCommendationsText),
                          result["wlbz_award"].toInt() == 1);
  // The button's own width is subtracted as well, so its right edge ends 10 short of the window's.
  commendation->setPosition(width - kRightGap - commendation->width() - GameManager::offsetX,
                            (height - commendation->height()) / 2 - GameManager::offsetY);
}

void AchievementScene::dispose() {
  BasicScene::dispose();
  sheet_ = nullptr;
}

void Btn_Main::initPanel(const Ref<CBigImages>& sheet, int type, std::function<void(int)> onClick,
                         const std::string& text, bool rewardWaits) {
  // The parameter hides the field of the same name. The release handler reads the field, so it has
  // to be stored.
  this->type = type;
  const std::string n = std::to_string(type);
  // The type is also the suffix of the picture names, so the sheet needs a face, a highlight and a
  // name for each type in use.
  const auto face = addPicture({}, sheet, "main_Btn_" + n);
  highlight_ = addPicture({}, sheet, "mainBtn_Txt_" + n);
  // The highlight is flush with the left edge of the face for type 1 and with the right edge
  // otherwise.
  highlight_->setPosition(type == 1 ? 0 : face->width() - highlight_->width(), kHighlightTop);
  highlight_->setVisible(false);
  const auto name = addPicture({}, sheet, "mainBtn_Name_" + n);
  name->setPosition(5, face->height() - kNameAbove);
  const auto count =
      addLabel({0, 0}, text, {.color = 0x530E06, .size = 26, .width = face->width(), .align = TextAlign::Center});
  // Placed once the label's height is known. On a face 400 high, a label 30 high starts at 330 and
  // ends at 360, which is 10 above the name at 370.
  count->setY(face->height() - kNameAbove - count->height() - 10);
  if (rewardWaits) addAt<BubbleRectPanel>({face->width() - kBubbleLeftOfRight, kBubbleTop}, Lan::t(kRewardWaitsText));
  on(Mouse::kDown, [this] { highlight_->setVisible(true); });
  on(Mouse::kUp, [this, onClick = std::move(onClick)] {
    // Hidden before the callback, which may open another screen and dispose this button.
    highlight_->setVisible(false);
    onClick(this->type);
  });
}
