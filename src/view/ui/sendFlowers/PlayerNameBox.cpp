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
constexpr double kTop = 190;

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
    addLabel({0, (plate->height() - 30) / 2}, escapeHtml(data()),
             {.color = kNameColor, .width = plate->width(), .align = TextAlign::Center});
  }

 private:
  Ref<CBigImages> sheet_;
};

PlayerNameBox::PlayerNameBox(Point origin, Ref<CBigImages> sheet, std::vector<std::string> names,
                             std::function<void(const std::string&)> onChoose)
    : RSprite(true) {
  graphics().fillRect({origin.x, origin.y, double(GameManager::stageWidth), double(GameManager::stageHeight)}, 0,
                      kShade);
  // Below the dialog's title, which stays above its content, where the screen is tall enough.
  const double height = kPages.viewport.height;
  const double top = kTop + height <= GameManager::stageHeight ? kTop : (GameManager::stageHeight - height) / 2;
  const Point at = origin + Point((GameManager::stageWidth - kPages.viewport.width) / 2, top);
  const auto list = addAt<RPageMovePanel<PlyaerNameBtn>>(at, kPages, [sheet] { return make<PlyaerNameBtn>(sheet); });
  list->onTap = [this, onChoose = std::move(onChoose)](PlyaerNameBtn& cell) {
    onChoose(cell.data());
    dispose();
  };
  list->openPageText(true);
  list->setData(std::move(names));
  addAt<PSwfLoaderButton>(at + Point(kPages.viewport.width + 10, -10),
                          StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up", ""},
                          [this] { dispose(); });
}
