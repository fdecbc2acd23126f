#include "view/ui/sendFlowers/PlayerNameBox.h"

#include "core/GameManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Graphics.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kShade = 0.8;
constexpr PageLayout kPages{4, 7, {180, 78}, {720, 546}};
constexpr uint32_t kNameColor = 0xFFF1D4;
constexpr double kNameInset = 10;  // A long name is set smaller inside the plate's frame.
constexpr double kTop = 190;
constexpr double kLeastTop = 150;  // Under the dialog's title.

}  // namespace

// One member's name on its plate.
class PlyaerNameBtn : public BasicPageRender<std::string> {
 public:
  explicit PlyaerNameBtn(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

 protected:
  void render() override {
    disposeChildren();
    if (isNull()) return;
    const auto plate = addPicture({}, sheet_, "user");
    addLabel({kNameInset, (plate->height() - 30) / 2}, escapeHtml(data()),
             {.color = kNameColor, .width = plate->width() - 2 * kNameInset, .align = TextAlign::Center});
  }

 private:
  Ref<CBigImages> sheet_;
};

PlayerNameBox::PlayerNameBox(Point origin, Ref<CBigImages> sheet, std::vector<std::string> names,
                             std::function<void(const std::string&)> onChoose)
    : RSprite(true) {
  graphics().fillRect({origin.x, origin.y, double(GameManager::stageWidth), double(GameManager::stageHeight)}, 0,
                      kShade);
  const auto list = add<RPageMovePanel<PlyaerNameBtn>>(kPages, [sheet] { return make<PlyaerNameBtn>(sheet); });
  list->onTap = [this, onChoose = std::move(onChoose)](PlyaerNameBtn& cell) {
    onChoose(cell.data());
    dispose();
  };
  list->openPageText(true);
  list->setData(std::move(names));
  // Below the dialog's title, which stays above its content, as far down as the page text under the list still shows;
  // in the middle where the screen is too short for that.
  const double height = list->txtPage()->y() + list->txtPage()->height();
  const double lowest = GameManager::stageHeight - height;
  const double top = lowest >= kLeastTop ? std::min(kTop, lowest) : lowest / 2;
  const Point at = origin + Point((GameManager::stageWidth - kPages.viewport.width) / 2, top);
  list->setPosition(at.x, at.y);
  addAt<PSwfLoaderButton>(at + Point(kPages.viewport.width + 10, -10),
                          StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up", ""},
                          [this] { dispose(); });
}
