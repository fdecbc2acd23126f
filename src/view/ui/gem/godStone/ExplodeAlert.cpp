/*
 * Lets the player pick one stone from a paged list and sends it to the server to be broken up.
 * `show` builds the dialog on first use and fills the list; a tapped cell emits an event that
 * reaches `choose`, which shows the stone and the gems of its recipe. `explode` then sends the
 * chosen stone and hands the answer to `GodStoneFuseUI`, so this alert doesn't process the result
 * itself. Disposing drops the shared instance, and the next `getInstance` makes a new one.
 */
#include "view/ui/gem/godStone/ExplodeAlert.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/item/InfoGem.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/godStone/GemMixTypeInfo.h"
#include "view/ui/gem/godStone/GodStoneFuseUI.h"

namespace {

constexpr uint32_t kTextChosenTitle = 60003;
constexpr uint32_t kTextChooseFirst = 60007;
constexpr uint32_t kTextChoose = 60008;
constexpr uint32_t kTextNone = 60009;
constexpr Size kSize{940, 560};
constexpr Point kListAt{352, 80};
constexpr Point kStoneAt{112, 150};
constexpr double kStoneSide = 96;

}  // namespace

// One stone of the list, greyed when none is owned.
class ItemStonePager : public BasicPageRender<Ref<InfoGem>> {
 public:
  // Bubbles up to the alert, which listens once on itself and reads the cell from the event's
  // target.
  static constexpr EventType<> ITEM_PAGER_SELECTED{"item_pager_selected", true};

  const Ref<InfoGem>& info() const { return data(); }
  // The flag is kept beside the picture because `render` makes a new `lit_` each time and sets it
  // from the flag. Before the first render there is no picture to switch.
  void selected(bool on) {
    selected_ = on;
    if (lit_) lit_->setVisible(on);
  }

 protected:
  void render() override {
    disposeChildren();
    // Its picture went with the children, and an empty cell returns before making another, so
    // `selected` must find null here.
    lit_ = nullptr;
    if (isNull()) return;
    const GodStoneFuseUI& window = GodStoneFuseUI::getInstance();
    const InfoGem& stone = *data();
    add<Bitmap>(window.itemBMD1());
    lit_ = add<Bitmap>(window.itemBMD2());
    lit_->setVisible(selected_);
    addPicture({14, 12}, fuseSheet(), "iconBG");
    addAt<ItemMatterIDBox>({17, 15}, stone.sysMatterId, 0, 0, 5);
    addAt<CImageCache>({10, 8}, concat("assets/images/ui/gemUI/gem/level_", stone.level, ".png"));
    const auto count = addAt<CBmpNumEasy>({0, 88}, stone.ownNum);
    // Aligned right: the digits end at 104, so a number 30 wide starts at 74.
    count->setX(104 - count->width());
    GodStoneFuseUI::addStoneLines(*this, stone.sysMatterId, {130, 14});
    const bool owned = stone.ownNum > 0;
    // Cleared first, since the cell may have been drawn grey for a stone that wasn't owned.
    setFilters({});
    if (!owned) setFilter(RFilter::COLOR_MATRIX_BW);
    setMouseEvent(owned, InputOff::kGreyed);
  }

  void mouseClickFun() override {
    if (!isNull() && data()->ownNum > 0) emit(ITEM_PAGER_SELECTED);
  }

 private:
  Ref<DisplayObject> lit_;
  bool selected_ = false;
};

ExplodeAlert& ExplodeAlert::getInstance() {
  if (!instance_) instance_ = make<ExplodeAlert>();
  return *instance_;
}

ExplodeAlert::ExplodeAlert() : RSprite(true) {}

// False for an empty list too.
bool ExplodeAlert::canExplode(const std::vector<Ref<InfoGem>>& stones) {
  return std::any_of(stones.begin(), stones.end(), [](const auto& stone) { return stone->ownNum > 0; });
}

void ExplodeAlert::build() {
  built_ = true;
  const auto& sheet = fuseSheet();
  // Made closed and shown by `autoShow` only after the title is set.
  const auto dialog = PAlertPanel::showMyPanel("StoneExplodeAlert", this, kSize.width, kSize.height, {.open = false});
  dialog->setTitle(sheet->getBitmap("神石分解/title"));
  dialog->autoShow();

  addAt<PGrid9BasicPanel>({340, 30}, 580, 470, Padding(20), "assets/images/img/bg_scale9.png", "bg_scale9");
  addPicture({500, 36}, sheet, "神石分解/神石选择");
  list_ = addAt<RPageMovePanel<ItemStonePager>>(
      kListAt, PageLayout{2,
                          3,
                          {GodStoneFuseUI::kCell.width + 4, GodStoneFuseUI::kCell.height + 8},
                          {(GodStoneFuseUI::kCell.width + 4) * 2, (GodStoneFuseUI::kCell.height + 8) * 3}});

  addPicture({10, 30}, sheet, "神石分解/左侧图");
  addPicture({20, 44}, sheet, "神石分解/黄");
  title_ = addLabel({20, 52}, "", {.color = 0x530E06, .size = 22, .width = 300, .align = TextAlign::Center});
  for (int index = 0; index < 3; ++index) {
    // The three icons stand 100 apart, at 30, 130 and 230. They start with id 0 and get real ones
    // in `choose`.
    back_[index] = addAt<ItemMatterIDBox>({30 + 100.0 * index, 330}, 0, 0, 0, 5);
    back_[index]->openTips();
  }
  addPicture(kStoneAt, sheet, "孔关闭");
  const auto window = add<Shape>();
  // A circle of radius 40 about the middle of the stone's place, (112 + 48, 150 + 48) = (160,
  // 198). It is the mask that keeps the square icon inside the round hole.
  window->graphics().beginFill(0).drawCircle(kStoneAt.x + kStoneSide / 2, kStoneAt.y + kStoneSide / 2, 40).endFill();
  stone_ = addAt<ItemMatterTbBox>(kStoneAt + Point(13, 13), nullptr, 0, 0, 2, false);
  stone_->setMask(window);
  // The movie hides its own picture when it ends. `choose` therefore has to make it visible again
  // before each play.
  opening_ = make<MovieBigImages>(
      GodStoneFuseUI::getInstance().bigImagesTexiao(), "洞开00", kStoneAt.x, kStoneAt.y, 1,
      [this] { opening_->getRender()->setVisible(false); }, false, false);
  opening_->setFps(30);
  keep(opening_);
  addChild(opening_->getRender());
  opening_->getRender()->setVisible(false);
  explode_ = addAt<PBmpButton>({95, 450}, sheet, "神石分解/分解", [this] { explode(); });
  explode_->setEnabled(false);
  on(ItemStonePager::ITEM_PAGER_SELECTED,
     [this](Event& event) { choose(static_cast<ItemStonePager&>(*event.target)); });
}

// Can be called again with a new list: the dialog is built once, and each call forgets the earlier
// choice and empties the hole.
void ExplodeAlert::show(const std::vector<Ref<InfoGem>>& stones) {
  if (!built_) build();
  chosen_ = nullptr;
  stone_->updateTb(nullptr);
  stones_ = stones;
  list_->setData(stones_);
  if (stones_.empty()) return;
  // Kept for `explode`, which asks the player to choose only if there is something to choose.
  possible_ = canExplode(stones_);
  title_->setHtml(Lan::t(possible_ ? kTextChoose : kTextNone));
  explode_->setEnabled(possible_);
  for (const auto& icon : back_) icon->setVisible(false);
}

void ExplodeAlert::choose(ItemStonePager& cell) {
  // The cell may be gone by now, in which case `lock` gives nothing and there is no light to
  // switch off.
  if (const auto before = chosen_.lock()) before->selected(false);
  opening_->getRender()->setVisible(true);
  opening_->play();
  chosen_ = Ref<ItemStonePager>(&cell);
  const Ref<InfoGem>& stone = cell.info();
  stone_->updateTb(stone->matterTb);
  // A stone without a table row gets an empty name and colour instead of a null access.
  const std::string color = stone->matterTb ? RTools::getHTMLColor(stone->matterTb->colors) : "";
  const std::string name = stone->matterTb ? stone->matterTb->name() : "";
  title_->setHtml(ConfigManager::areaLan == kAreaVietnam ? RTools::plainInColor(name, color)
                                                         : Lan::t(kTextChosenTitle, color, name));
  // The recipe is found by the stone's level, not its id. Without one the three icons are hidden
  // and their ids left alone.
  const auto recipe = GemMixTypeInfo::ofLevel(stone->level);
  const int ids[] = {recipe ? recipe->gem1_id : 0, recipe ? recipe->gem2_id : 0, recipe ? recipe->gem3_id : 0};
  for (int index = 0; index < 3; ++index) {
    back_[index]->setVisible(recipe != nullptr);
    if (recipe) back_[index]->updateID(ids[index]);
  }
  // Comes last, so tapping the chosen cell again, which switches it off above, leaves it lit.
  cell.selected(true);
}

// Needs a live cell that still holds a stone, since the id to send is read from the cell and not
// from a copy.
void ExplodeAlert::explode() {
  const auto chosen = chosen_.lock();
  if (stones_.empty() || !chosen || chosen->isNull()) {
    if (possible_) RAlert::floatMsg(Lan::t(kTextChooseFirst));
    return;
  }
  // Shown before the request goes out; a refusal closes it in the handler below.
  RCircleLoading::showAlpha();
  // Neither handler captures this alert, so it may be disposed before the answer arrives.
  PHPServer::getInstance().sendData(GodStoneFuseUI::kExplode, {playerId(), chosen->info()->sysMatterId},
                                    {.success =
                                         [](const std::string& request, const Value& content) {
                                           // An answer that comes after the window has left the
                                           // display is dropped.
                                           if (GodStoneFuseUI::getInstance().parent())
                                             GodStoneFuseUI::getInstance().callBack(request, content);
                                         },
                                     .noticeError = [] { RCircleLoading::close(); }});
}

void ExplodeAlert::dispose() {
  RSprite::dispose();
  // Makes a later `show` on this same object build its children again, as the old ones are gone.
  built_ = false;
  stones_.clear();
  // Last, because dropping this reference may delete the object. The check spares a newer instance
  // that has taken its place.
  if (instance_.get() == this) instance_ = nullptr;
}
