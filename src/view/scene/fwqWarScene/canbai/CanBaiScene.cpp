/*
 * Drives the worship screen: the sheet is opened, the panels are built, the gateway is pointed at
 * the tournament server and the entry is requested, whose reply fills both panels. A worship goes
 * from RtChose through a confirmation dialog to send(), and its reply takes the cost, shows the
 * award and lowers the count. The entry holds the grades, the count and the message, and is
 * updated along with the panels.
 */
#include "view/scene/fwqWarScene/canbai/CanBaiScene.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/canbai/CanbaiAlert.h"
#include "view/scene/fwqWarScene/canbai/LfRoleInfo.h"
#include "view/scene/fwqWarScene/canbai/RtChose.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"

namespace {

constexpr uint32_t kMessageSavedText = 410209;
constexpr double kPanelsUp = 530, kPanelGap = 355, kDesignWidth = 960, kEdgeMargin = 10;
constexpr double kCloudUp = 190, kShadeUp = 105;

}  // namespace

void CanBaiScene::onShow(const Value& data) {
  data_ = data;
  initBg({}, {.top = true, .bottom = false});
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();
  view_->add<PSwfLoaderButton>("assets/images/button/btn_help_up.png", "assets/images/button/btn_help_down.png", "",
                               shown.width - 180, 10, [] { FWQwarScene::openHelp(); });
  view_->add<PSwfLoaderButton>("assets/images/button/button_back_up.png", "assets/images/button/button_back_down.png",
                               "", shown.width - 110, 10,
                               [] { FWQwarScene::getInstance().changeTitle(FWQwarScene::kLevelGroups); });
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void CanBaiScene::build() {
  const Size shown = StageArea::shown();
  // The two pictures are stretched in proportion to the design width of 960: a shown width of 1200
  // gives 1.25.
  const double stretch = shown.width / kDesignWidth;
  for (const auto& [path, up] : {std::pair("assets/images/ui/fwqWar/cloud.png", kCloudUp),
                                 std::pair("assets/images/img/scene_mask_bottom.png", kShadeUp)}) {
    view_->add<PSwfBitmap>(path, 0, shown.height - up, [stretch](PSwfBitmap& picture) { picture.setScaleX(stretch); });
  }
  const auto title = view_->addPicture({}, sheet_, "title");
  title->setPosition(std::floor((shown.width - title->width()) / 2), 8);
  PAlertObject::keepTitlesClearOf(*title);  // A worship's grade, its ribbon over the screen's name on a low screen.
  view_->addAt<PBmpButton>({16, shown.height - 84}, sheet_, "chatBtn_", [] { ServerWarChatUI::getInstance().show(); });
  // A quarter of the width beyond 960 goes to the left of the panels: 1200 gives (1200 - 960) / 4
  // = 60, and a narrower screen gives 0.
  const double left = std::max(0.0, (shown.width - kDesignWidth) / 4);
  role_ = view_->addAt<LfRoleInfo>({left, shown.height - kPanelsUp}, sheet_);
  // On a narrow screen the line of worships left ends short of the screen's edge.
  const double choseX = left + kPanelGap;
  // At a shown width of 960, choseX is 355 and the last argument leaves 960 - 355 - 10 = 595 for
  // that line.
  chose_ = view_->addAt<RtChose>(
      {choseX, shown.height - kPanelsUp}, sheet_, [this](int grade) { worship(grade); },
      [this](const std::string& text) { editMessage(text); }, shown.width - choseX - kEdgeMargin);
  // Without data the layout stays, but no gateway is set and nothing is requested. send() makes
  // the same check for later taps.
  if (!data_.isContainer() || data_.size() == 0) return;
  // The worship may open from the level groups, before any round list has pointed the gateway.
  PHPServer_PK_Server::getInstance().init("http://" + data_[2].toString() + "/amf/gateway.php");
  send(kEntry, {});
}

void CanBaiScene::send(const char* command, Value::List args) {
  if (!data_.isContainer() || data_.size() == 0) return;
  RCircleLoading::showAlpha();
  // The tournament server id goes first and the platform id second, the reverse of their order in
  // data_.
  args.insert(args.begin(), {data_[1], data_[0]});
  // The outer handler captures its own copy of the command and the guarded show, not the scene
  // itself, so the payment and the award can still run after dispose(). Whatever touches the
  // panels belongs in callBack(), behind the guard.
  PHPServer_PK_Server::getInstance().sendData(
      command, args,
      {.success =
           [command = std::string(command), show = guard([this](const std::string& name, const Value& content) {
                                              callBack(name, content);
                                            })](const std::string& name, const Value& content) {
             RCircleLoading::close();
             // A worship is paid for and rewarded even when the scene has closed meanwhile.
             if (command == kWorship) {
               UserDataManager& player = UserDataManager::getInstance();
               // updateSingleAdd() takes a change, so the cost is negated: a cost_gold of 50 is
               // passed as -50.
               player.updateSingleAdd(UserDataManager::TYPE_GOLD, -content["cost_gold"].toNumber());
               player.updateSingleAdd(UserDataManager::TYPE_SILVER, -content["cost_silver"].toNumber());
               CAwardShow::show(content["award"]);
             }
             show(name, content);
           },
       .noticeError = [] { RCircleLoading::close(); }});
}

void CanBaiScene::callBack(const std::string& type, const Value& content) {
  // build() creates chose_ after role_, so this one check covers both panels.
  if (!chose_) return;
  if (type == kEntry) {
    entry_ = content;
    role_->update(entry_);
    chose_->update(entry_);
  } else if (type == kWorship) {
    chose_->updateCountAdd(-1);
    // RtChose has already lowered its count. The entry must follow, because a saved message passes
    // entry_ to update() again, and an old count there would come back on the screen.
    if (entry_.isObject()) entry_.set("mobai_count", chose_->worshipsLeft());
  } else if (type == kEditMessage) {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kMessageSavedText));
    if (entry_.isObject()) entry_.set("message", sentMessage_);
    chose_->update(entry_);
  }
}

void CanBaiScene::worship(int grade) {
  const Value& grades = entry_["award_info"];
  // Grades count from 1 and the list from 0: grade 3 needs three entries and reads index 2. Before
  // the entry has arrived there is no list, and the tap does nothing.
  if (!grades.isContainer() || static_cast<int>(grades.size()) < grade) return;
  make<CanbaiAlert>(grades[grade - 1], sheet_, grade, guard([this](int chosen) { confirmWorship(chosen); }));
}

void CanBaiScene::confirmWorship(int grade) { send(kWorship, {grade}); }

void CanBaiScene::editMessage(const std::string& text) {
  if (!entry_.isObject()) return;
  // Kept until the reply comes, since callBack() takes the saved text from here and not from the
  // reply.
  sentMessage_ = text;
  send(kEditMessage, {text});
}

void CanBaiScene::dispose() {
  // With neither sheet nor view this scene has nothing of its own to release, and returning here
  // also leaves the open dialogs alone, which clearAll() would close.
  if (!sheet_ && !view_) return BasicScene::dispose();
  PAlertObject::manager().clearAll();
  if (sheet_) sheet_->dispose();
  BasicScene::dispose();
  sheet_ = nullptr;
  view_ = nullptr;
  role_ = nullptr;
  chose_ = nullptr;
  entry_ = Value();
  data_ = Value();
  sentMessage_.clear();
}
