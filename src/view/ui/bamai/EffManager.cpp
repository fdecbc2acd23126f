/*
 * Plays the light effects along a meridian with frames borrowed from BamaiUI's sheets.
 * updateLine() adds the missing segments, the flow of each then starts its line, and a single
 * reused burst ends the run and calls onComplete_. The size of lines_ is the record of how far the
 * path is lit.
 */
#include "view/ui/bamai/EffManager.h"

#include "platform/data/Strings.h"
#include "ui/movie/MovieBigImages.h"
#include "view/ui/bamai/BamaiUI.h"

namespace {

constexpr Point kSegmentAt{125, 25};

// The singleton is the reference, not the object, so dispose() can drop the manager and
// getInstance() can make a new one.
Ref<EffManager>& instance() { return singleton<Ref<EffManager>>(); }

std::string segmentPrefix(int segment) { return concat("脉", segment, "/"); }

}  // namespace

EffManager& EffManager::getInstance() {
  if (!instance()) instance() = make<EffManager>();
  return *instance();
}

void EffManager::updateLine(int count, Point position, Sprite* layer, Action onComplete) {
  // A count already reached changes nothing, and its onComplete is neither stored nor called.
  if (count <= litSegments() || !layer) return;
  onComplete_ = std::move(onComplete);
  if (!burst_) {
    burst_ = make<MovieBigImages>(
        BamaiUI::GetInstance().effDTBigImages(), "dt", 0, 0, 1, [this] { burstEnded(); }, false, false);
    layer->addChild(burst_->getRender());
    burst_->getRender()->setVisible(false);
  }
  burst_->getRender()->setPosition(position);
  interval_.cancel();
  // For a count of 3 with nothing lit, segments 1, 2 and 3 start at 100, 200 and 300 ms, and the
  // third tick also bursts. With 2 already lit, segment 3 is added at once and bursts when its
  // flow ends.
  if (litSegments() == 0) {
    interval_ = every(kInterval, [this, count, layer = Weak<Sprite>(layer)] {
      const auto shown = layer.lock();
      if (!shown) return interval_.cancel();
      const int segment = litSegments() + 1;
      addSegment(segment, *shown, false);
      if (segment >= count) {
        interval_.cancel();
        playBurst();
      }
    });
  } else {
    addSegment(count, *layer, true);
  }
}

void EffManager::addSegment(int segment, Sprite& layer, bool burstAfter) {
  BamaiUI& panel = BamaiUI::GetInstance();
  const auto line = make<MovieBigImages>(panel.effBigImages(), segmentPrefix(segment), kSegmentAt.x, kSegmentAt.y, 0,
                                         nullptr, false, false);
  line->setFps(kFps);
  layer.addChild(line->getRender());
  line->getRender()->setVisible(false);
  // Counted as lit from here on, though the line stays invisible until its flow has run.
  lines_.push_back(line);
  const auto flow = make<MovieBigImages>(
      panel.effRunBigImages(), segmentPrefix(segment), kSegmentAt.x, kSegmentAt.y, 1,
      [this, line = Weak<MovieBigImages>(line), burstAfter] {
        if (const auto lit = line.lock()) {
          lit->getRender()->setVisible(true);
          lit->play();
        }
        if (burstAfter) playBurst();
      },
      false, true);
  flow->setFps(kFps);
  layer.addChild(flow->getRender());
  flow->play();
}

void EffManager::playBurst() {
  if (!burst_) return;
  burst_->getRender()->setVisible(true);
  burst_->play();
}

void EffManager::burstEnded() {
  if (burst_) {
    burst_->getRender()->setVisible(false);
    burst_->stop();
  }
  // Calls a copy, because the callback may dispose the manager, which empties onComplete_.
  if (const Action done = onComplete_) done();
}

void EffManager::dispose() {
  interval_.cancel();
  for (const auto& line : lines_) line->dispose();
  lines_.clear();
  if (const auto burst = std::exchange(burst_, nullptr)) burst->dispose();
  onComplete_ = nullptr;
  Object::dispose();
  // Comes last: this may release the final reference to the manager, so no member may be touched
  // afterwards.
  instance() = nullptr;
}
