#include "view/scene/huashanTop/CliffSprite.h"

#include <algorithm>

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/scroll/ScrollAxes.h"
#include "view/guide/GuideManager.h"
#include "view/scene/huashanTop/CliffItem.h"
#include "view/scene/huashanTop/HuashanTop.h"

namespace {

constexpr Point kScrollerAt{50, 0};
// On the rival's figure, half-way down its left side: a fixed place on the cliff missed the figures on a shorter
// screen, where the cliff comes to rest higher.
constexpr Point kRivalArrow{20, 110};
constexpr int kSummitEntries = 4, kPlayersToGlide = 4;
constexpr double kBackgroundHeight = 950;

}  // namespace

std::vector<std::optional<double>> CliffSprite::pieceTops(const std::vector<PlayerData>& entries) {
  std::vector<std::optional<double>> tops;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i < kSummitEntries) {
      tops.push_back(entries[i].empty() ? std::nullopt : std::optional(0.0));
    } else {
      tops.push_back(kPieceHeight * static_cast<double>(i));
    }
  }
  return tops;
}

double CliffSprite::throwTarget(double y, double visible, double height, double moved) {
  if (y > 0) return 0;
  if (y < visible - height) return visible - height;
  return std::clamp(y + moved, visible - height, 0.0);
}

int CliffSprite::playersIn(const std::vector<PlayerData>& entries) {
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [](const PlayerData& e) { return !e.empty(); }));
}

CliffSprite::CliffSprite() : CSprite3D(true) {}

void CliffSprite::initPanel() {
  cliff_ = addAt<CliffCSprite3D>(kScrollerAt);
  // The cliff is dragged up and down: what stands above or below the window comes into view so.
  ScrollAxes::declare(*cliff_, {.down = true});
  listen(cliff_, Touch::kBegan, [this](MouseEvent& event) { press(event.design.y); });
}

double CliffSprite::contentY() const { return cliff_ ? cliff_->y() : 0; }

// From the summit's line to the foot of the pieces as they are drawn, so that at its lowest the foot stands its margin
// below the window: a piece's pitch once more than the list carried the cliff past its foot, and the top entry under
// the scene's buttons. Before the pieces have come, the pitch of the list.
double CliffSprite::cliffHeight() const {
  const double drawn = cliff_ && cliff_->numChildren() > 0 ? cliff_->localBounds().bottom() : 0;
  return drawn > 0 ? drawn : kPieceHeight * std::max<double>(entries_.size(), 1);
}

void CliffSprite::update(const HuaShanTopData& data) {
  entries_ = data.npc_data;
  cliff_->discardChildren();
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].index = static_cast<int>(i % 4) + 1;
  // Keep the numbering on the model's entries too.
  auto& model = HuashanTop::getInstance().huashanSubject.data().npc_data;
  for (size_t i = 0; i < model.size() && i < entries_.size(); ++i) model[i].index = entries_[i].index;
  const auto tops = pieceTops(entries_);
  const auto& atlas = HuashanTop::getInstance().cliffBigImage;
  const int own = data.bot_data.rank;
  Ref<CliffItem> rival;  // The nearest player above the player's own place, whom the tutorial points at.
  int rivalRank = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!tops[i] || !atlas) continue;
    const auto piece = cliff_->add<CliffItem>();
    piece->setY(*tops[i]);
    piece->initPanel(*atlas, entries_[i], i < kSummitEntries);
    const PlayerData& entry = entries_[i];
    if (!entry.empty() && piece->figure() && entry.rank < own && entry.rank > rivalRank) {
      rival = piece;
      rivalRank = entry.rank;
    }
  }
  if (rival) {
    GuideManager::getInstance().registerTargets(
        *rival, {{rival->figure(), HuashanTop::kGuide, HuashanTop::kCliffPoint, kRivalArrow, GuideDirection::Right}});
  }
  visible_ = GameManager::windowsHeight;
  if (bg_) bg_->setY(visible_ - kBackgroundHeight + moveValue);
  const bool waiting = moveBoo == 2;
  moveBoo = 1;
  if (waiting && playersIn(entries_) >= kPlayersToGlide) moveBottomSpr();
}

void CliffSprite::scrollBarMove() {
  if (moveBoo != 1) {
    moveBoo = 2;
    return;
  }
  if (playersIn(entries_) >= kPlayersToGlide) moveBottomSpr();
}

void CliffSprite::moveBottomSpr() { glide_ = tween(cliff_, kGlide, {.y = lowest(visible_, cliffHeight())}); }

void CliffSprite::press(double pointerY) {
  Tween::kill(cliff_);
  dragging_ = true;
  pressY_ = pointerY;
  startY_ = lastY_ = cliff_->y();
  moves_ = listen(Stage::get(), Stage::kPointerMoved, [this] { move(Stage::get().designPointer().y); });
  release_ = listen(Stage::get(), Stage::kPointerReleased, [this] { release(); });
}

void CliffSprite::move(double pointerY) {
  if (!dragging_) return;
  const double h = cliffHeight();
  cliff_->setY(std::clamp(startY_ + pointerY - pressY_, -h, h));
  if (cliff_->y() == lastY_) return;
  const bool up = cliff_->y() > lastY_;
  lastY_ = cliff_->y();
  follow(up);
  clamp();
}

void CliffSprite::clamp() {
  const double low = lowest(visible_, cliffHeight());
  if (cliff_->y() < low || cliff_->y() > 0) {
    dragging_ = false;
    Tween::kill(cliff_);
    cliff_->setY(cliff_->y() < low ? low : 0);
  }
}

void CliffSprite::release() {
  moves_.cancel();
  release_.cancel();
  const bool wasDragging = dragging_;
  dragging_ = false;
  if (!wasDragging) return;
  const double y = cliff_->y();
  if (y <= lowest(visible_, cliffHeight())) return;
  const double target = throwTarget(y, visible_, cliffHeight(), y - startY_);
  glide_ = tween(cliff_, kGlide, {.y = target}, {.onUpdate = [this] { clamp(); }});
}

void CliffSprite::follow(bool up) {
  if (!bg_) return;
  if (bg_->y() >= 0 && up) return bg_->setY(0);
  const double h = cliffHeight();
  double y = (bg_->height() - visible_) * cliff_->y() / (h - visible_);
  y = std::min(y, 0.0);
  y = std::max(y, visible_ - bg_->height() + moveValue);
  bg_->setY(y);
}
