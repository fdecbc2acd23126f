/*
 * Builds the start-point picker and its dialog. A tap goes through `choose`, which moves the
 * selection and puts the token on that cell through the map view; OK then hands the selected cell
 * to the caller's callback. The map is held weakly, so the picker works on without it.
 */
#include "view/scene/feeder/SelectPoint.h"

#include <algorithm>

#include "platform/tween/Tween.h"
#include "ui/alert/PAlertPanel.h"
#include "view/scene/feeder/BoardRules.h"
#include "view/scene/feeder/FeederMapScene.h"
#include "view/scene/feeder/Map.h"
#include "view/scene/feeder/SelectPointItem.h"

namespace feeder {
namespace {

constexpr double kPitch = 135;
constexpr double kRowY = 50;
constexpr int kHeight = 280;
constexpr double kSlideDown = 200;
constexpr Duration kSlide = 0.5s;

}  // namespace

void SelectPoint::open(const Value& starts, std::function<void(int cell)> chosen, Arg<Map> view) {
  const auto content = make<SelectPoint>(starts, view);
  const int options = static_cast<int>(content->options_.size());
  // Holds the picker weakly, so the dialog's callback does not keep its own content alive.
  const auto confirm = [weak = Weak<SelectPoint>(content), chosen = std::move(chosen)] {
    const auto picker = weak.lock();
    if (picker && picker->choice_ && chosen) chosen(picker->choice_->index());
  };
  const auto dialog = PAlertPanel::showPanel(content, pickerWidth(options), kHeight,
                                             {.ok = true, .onOk = confirm, .close = false, .open = false});
  // The dialog is created unopened, so the title and the listener are in place before `autoShow`.
  dialog->setTitle(FeederMapScene::getInstance().getB("images/title3"));
  const Weak<PAlertPanel> weak = dialog;
  dialog->on(PAlertPanel::ALERT_SHOW_COMPLETE, [weak] {
    if (const auto shown = weak.lock()) shown->tween(shown, kSlide, {.y = shown->y() + kSlideDown});
  });
  dialog->autoShow();
}

// The options in ascending order of their keys, the start cell first.
SelectPoint::SelectPoint(const Value& starts, Arg<Map> view) : RSprite(true), view_(view.get()) {
  // Key 0 with cell 1 is the start cell, present even when `starts` is empty.
  std::vector<std::pair<int, int>> points{{0, 1}};
  // Keys are compared as numbers, so 10 comes after 9. Offers {"2": 14, "1": 7} end up as (0, 1),
  // (1, 7), (2, 14).
  for (const auto& [key, cell] : starts.entries()) points.emplace_back(Value(key).toInt(), cell.toInt());
  std::stable_sort(points.begin(), points.end());
  const auto row = addAt<RSprite>({static_cast<double>(pickerRowX(static_cast<int>(points.size()))), kRowY}, true);
  for (size_t i = 0; i < points.size(); ++i) {
    const auto option = row->addAt<SelectPointItem>({kPitch * i, 0}, points[i].first, points[i].second);
    option->on(Mouse::kClick, [this, weak = Weak<SelectPointItem>(option)] {
      if (const auto tapped = weak.lock()) choose(tapped);
    });
    options_.push_back(option);
  }
  // Selected without moving the token; OK without a tap therefore reports the first option's cell.
  choice_ = options_.front();
  choice_->setSelect(true);
}

void SelectPoint::choose(const Ref<SelectPointItem>& option) {
  if (choice_) choice_->setSelect(false);
  choice_ = option;
  choice_->setSelect(true);
  if (const auto view = view_.lock()) view->setUser(Value::object({{"pos", option->index()}}));
}

}  // namespace feeder
