#include "view/scene/huashanTop/LfPanel.h"

#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "view/scene/huashanTop/HeroRankAlert.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/NewAwardPanel.h"
#include "view/scene/huashanTop/TopReprotAlert.h"

namespace {

constexpr double kPitch = 120;

}  // namespace

LfPanel::LfPanel() : RSprite(true) {
  const auto& sheet = HuashanTop::getInstance().bigImages;
  // The dialogs draw from the scene's sheet: an answer that comes after the scene has closed opens none.
  addAt<PBmpButton>({0, 0}, sheet, "main/btn_hero", [this] {
    RCircleLoading::send(kHeroes, {playerId()},
                         {.success = guard([](const Value& content) { make<HeroRankAlert>(content); })});
  });
  addAt<PBmpButton>({0, kPitch}, sheet, "main/btn_top", [this] {
    RCircleLoading::send(kNews, {playerId()},
                         {.success = guard([](const Value& content) { make<TopReprotAlert>(content); })});
  });
  const auto award = addAt<PBmpButton>({0, kPitch * 2}, sheet, "main/btn_get", [] { make<NewAwardPanel>(); });
  _texiao = addAt<CMovieBigImagesTexiao>({award->width() / 2, kPitch * 2 + award->height() / 2}, "libao");
  _texiao->setMouseEvent(false);
  clock_ =
      addLabel({-10, award->bounds().bottom() + 2}, "",
               {.color = 0xFFEA00, .size = 20, .bold = true, .width = award->width() + 20, .align = TextAlign::Center});
}

void LfPanel::update(const HuaShanTopData& data) {
  const bool waiting = receivable(data.lf_data.last_rank, data.lf_data.is_receive);
  HuashanTop::getInstance().isGetAward = !waiting;
  _texiao->update(waiting);
  if (countdown_) countdown_->dispose();
  reloadDue_.cancel();
  countdown_ = PCountdown::run(*this, data.bot_data.getaward_time_left, clock_, [this] { clockEnded(); });
}

void LfPanel::clockEnded() {
  clock_->setText("");
  // A settlement that the server still gives no time for would ask again at once, without end: the reload waits for
  // the end of the pause instead, and is not dropped, or the clock would stay blank.
  const int64_t wait = lastReloadAt_ + kLeastPauseMs - Loop::now();
  if (wait > 0) {
    reloadDue_ = after(std::chrono::milliseconds(wait), [this] { clockEnded(); });
    return;
  }
  lastReloadAt_ = Loop::now();
  emit(HuashanTop::kTimeOut);
}
