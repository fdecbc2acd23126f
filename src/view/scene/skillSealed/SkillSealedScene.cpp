/*
 * Holds the data of the sealing scene while a separate 3D root shows the shelves. Opening loads
 * the picture sheet, then builds the frame, starts the root and asks the server for both sides'
 * skills. A chosen skill goes through getSkillYD(), which remembers it; the seal and unseal
 * buttons send that one to the server, and on success the root carries it across.
 */
#include "view/scene/skillSealed/SkillSealedScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "server/PHPServer.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/skillSealed/SkillSealedScene3D.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/skillSealed/1";
constexpr uint32_t kTextNothingToSeal = 41130;
constexpr uint32_t kTextNothingToUnseal = 41131;
constexpr Point kTitleAt{16, 8};
constexpr int kCloseFromRight = 90;
constexpr int kAtlasFromRight = 180;
constexpr const char* kLists[] = {"shengong", "waigong", "neigong", "bingqi"};

// May be null while the root is not ready, so callers test it first.
Ref<SkillSealedScene3D> shelves() { return GpuStageStart::getChild<SkillSealedScene3D>(); }

}  // namespace

SkillSealedScene::SkillSealedScene() = default;

SkillSealedScene::~SkillSealedScene() = default;

void SkillSealedScene::onShow(const Value&) {
  // The building waits for the sheet, since the title and the atlas button take their pictures
  // from it.
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void SkillSealedScene::build() {
  view_ = addAt<RSprite>(Point(-GameManager::offsetX, -GameManager::offsetY), true);
  GpuStageStart::start<SkillSealedScene3D>();
  view_->addAt<PSwfLoaderButton>(
      StageArea::fromTopRight({-kCloseFromRight, 0}),
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      Screens::opener(GameManager::MAIN));
  if (UserDataManager::getInstance().level >= kAtlasLevel) {
    view_->addAt<PBmpButton>(StageArea::fromTopRight({-kAtlasFromRight, 0}), sheet_, "cangJingge/btn_tujian_",
                             [] { SkillTujian::open(); });
  }
  view_->addPicture(kTitleAt, sheet_, "cangJingge/title");
  initServer();
}

void SkillSealedScene::initServer() {
  PHPServer::getInstance().sendData(
      ARCHIVE_INFO, {playerId()},
      {.success = guard([this](const Value& content) { callBack(ARCHIVE_INFO, content); }),
       .noticeError = RCircleLoading::close});
}

// Joins the four lists of one side into one, in the order of kLists. If a map is given, it also
// notes each entry's top level under the entry's id.
SkillEntries SkillSealedScene::sideOf(const Value& side, std::map<int, int>* topLevels) {
  SkillEntries all;
  for (const char* list : kLists) {
    for (const Value& entry : side[list]) {
      all.push_back(make<InfoSkillEntry>(entry));
      if (topLevels) (*topLevels)[all.back()->id] = entry["max_level_id"].toInt();
    }
  }
  return all;
}

// 0 stands for an id that the server's lists did not name.
int SkillSealedScene::maxLevelOf(const InfoSkillEntry& entry) const {
  const auto found = topLevels_.find(entry.id);
  return found == topLevels_.end() ? 0 : found->second;
}

void SkillSealedScene::callBack(const std::string& command, const Value& content) {
  if (command != ARCHIVE_INFO) return;
  // Cleared once before both sides, because the two calls add to the same map.
  topLevels_.clear();
  left_ = sideOf(content["skill"]["left"], &topLevels_);
  right_ = sideOf(content["skill"]["right"], &topLevels_);
  // A root that is not ready yet takes the lists from here when it builds its shelves.
  if (const auto root = shelves()) {
    root->setBookArr_1(left_);
    root->setBookArr_2(right_);
  }
}

// Writes the player's own level, colours and position onto the table's record and keeps it as the
// chosen skill. With no record the choice becomes null, and archive() then reports that there is
// nothing to move.
Ref<SkillTb> SkillSealedScene::getSkillYD(const InfoSkillEntry& entry) {
  _skillYD = getTb<SkillTb>(entry.skillId());
  if (_skillYD) {
    _skillYD->level_init = entry.level;
    _skillYD->id = entry.skillId();
    _skillYD->colors = entry.colors;
    _skillYD->position = entry.position;
  }
  return _skillYD;
}

void SkillSealedScene::updateSkillBox(const Ref<InfoSkillEntry>& entry, int side) {
  if (const auto root = shelves()) root->showInInfoPanel(entry, side);
}

void SkillSealedScene::backFun_1() { archive(1); }

void SkillSealedScene::backFun_2() { archive(0); }

// Kind 1 seals and 0 unseals. With no skill chosen, a floating text says so and nothing is sent.
void SkillSealedScene::archive(int kind) {
  if (!_skillYD) {
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kind == 1 ? kTextNothingToSeal : kTextNothingToUnseal));
  }
  kind_ = kind;
  // The kind travels with the callback, so the answer is handled as the move that was asked for.
  RCircleLoading::send(SKILL_ARCHIVE, {playerId(), _skillYD->id, kind},
                       {.success = [moved = guard([this, kind] { this->moved(kind); })] { moved(); }});
}

// Does nothing if the root or the chosen record has gone by the time the answer arrives.
void SkillSealedScene::moved(int kind) {
  if (const auto root = shelves(); root && _skillYD) root->carry(_skillYD, kind == 1);
}

// Stops the 3D root along with the scene and drops the chosen skill and the lists, so a later
// opening starts from the server's answer.
void SkillSealedScene::dispose() {
  sheet_ = nullptr;
  GpuStageStart::stop();
  BasicScene::dispose();
  view_ = nullptr;
  _skillYD = nullptr;
  left_.clear();
  right_.clear();
  topLevels_.clear();
  kind_ = 1;
}
