/*
 * Centres each button in its half of the dialog and runs the given action, if any, on a tap.
 */
#include "ui/chooser/LfRtCancelOk.h"

#include "ui/button/PSwfLoaderButton.h"

namespace {

constexpr double kButtonWidth = 120;
constexpr int kFootHeight = 90;

}  // namespace

LfRtCancelOk::LfRtCancelOk(int alertWidth, int alertHeight, Action onOk, Action onCancel) {
  // In a dialog 400 by 300 the origin is (200, 210), and OK starts at 200 - 100 - 60 = 40.
  setPosition(alertWidth / 2, alertHeight - kFootHeight);
  const auto addButton = [this](double center, const StatePaths& pictures, Action action) {
    return addAt<PSwfLoaderButton>({center - kButtonWidth / 2, 0}, pictures, [action = std::move(action)] {
      if (action) action();
    });
  };
  ok_ = addButton(-alertWidth / 4.0, CommonButtons::ok(), std::move(onOk));
  cancel_ = addButton(alertWidth / 4.0, CommonButtons::cancel(), std::move(onCancel));
}
