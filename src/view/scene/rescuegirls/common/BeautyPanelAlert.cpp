/*
 * Puts the shared gallery into the pop-up frame and answers a tap on a portrait with a random line
 * from the talk table.
 */
#include "view/scene/rescuegirls/common/BeautyPanelAlert.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/GirlTalkTb.h"
#include "platform/base/Random.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/rescuegirls/common/BeautyGallery.h"
#include "view/scene/rescuegirls/common/GetAwardTalk.h"
#include "view/scene/rescuegirls/common/ItemGirl.h"

namespace rescuegirls {
namespace {

constexpr char kTitle[] = "assets/images/ui/rescuegirls/common/mv/title.png";

}  // namespace

BeautyPanelAlert::BeautyPanelAlert(Action onClose, int openNum)
    : BasicPanelAlert("BeautyPanelAlert"), onClose_(std::move(onClose)), openNum_(openNum) {}

std::string BeautyPanelAlert::lineOf(int id) {
  const auto rows = TbResourceManager::getTbS<GirlTalkTb>(id);
  if (rows.empty()) return {};
  const int count = static_cast<int>(rows.size());
  // With 3 rows a draw of 0.5 gives floor(1.5), row 1. The `min` keeps a draw of exactly 1 within
  // the list.
  return rows[std::min(static_cast<int>(std::floor(Random::real() * count)), count - 1)]->talk;
}

void BeautyPanelAlert::build() {
  addChrome(0.7, make<PSwfBitmap>(kTitle), [this] {
    const Action onClose = onClose_;
    // The owner's callback runs first, while the panel is still on the frame.
    if (onClose) onClose();
    dispose();
  });
  add<BeautyGallery>(
      openNum_,
      [this](ItemGirl& girl) {
        // A beauty without lines opens no talk.
        if (const std::string line = lineOf(girl.id()); !line.empty())
          make<GetAwardTalk>(*this, GameManager::gameBox, Action{}, line);
      },
      Action{});
}

}  // namespace rescuegirls
