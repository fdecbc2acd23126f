/*
 * Holds the ring of six holes and turns the player's choices into a fusion request. A tap opens
 * the picker, choose records the gem in its hole and in selection_, and checkHole derives the
 * recipe, the product, the texts and the button from what is filled. Main gems come first because
 * their levels set the recipe, which in turn sets the minimum for the further gems. After a fusion
 * the window corrects the counts and calls delayReset, which closes the holes and later reopens
 * those whose gems remain.
 */
#include "view/ui/gem/godStone/StoneHolePanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/item/InfoGem.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/godStone/GemHashInfo.h"
#include "view/ui/gem/godStone/GemMixTypeInfo.h"
#include "view/ui/gem/godStone/GemSelectPanel.h"
#include "view/ui/gem/godStone/GodStoneFuseUI.h"

namespace {

constexpr uint32_t kTextNoTickets = 60005;
constexpr uint32_t kTextTickets = 60012;
constexpr uint32_t kTextMainFirst = 60013;
constexpr uint32_t kTextRecipe = 60014;
constexpr uint32_t kTextTooFewTickets = 60015;
constexpr uint32_t kTextFurtherTooLow = 60018;
constexpr uint32_t kTextKept = 60019;
constexpr char kRed[] = "#E60000";

// Clockwise from the top; main and further holes take turns.
constexpr int kRing[] = {2, 4, 3, 5, 1, 6};
constexpr double kRadius = 190;
constexpr Point kHintAt{40, 86};
constexpr double kHintWidth = 220;
constexpr double kHintGap = 6;  // Between the hint's last line and the slot below it.

}  // namespace

// One hole: its base, the gem seen through a circle, the cover and badge, the opening and the glow.
class ItemStoneKong : public RSprite {
 public:
  static constexpr EventType<> KONG_SELECTED{"kong_selected", true};

  explicit ItemStoneKong(int type) : RSprite(true), type(type) {
    const auto& sheet = fuseSheet();
    const bool main = type <= StoneHolePanel::kMainHoles;
    // Main holes are 96 wide and further ones 84, so the 70 pixel icon is inset by 13 or 7 and the
    // circle that masks it has a radius of 40 or 34.
    side_ = main ? 96 : 84;
    addPicture({0, 0}, sheet, main ? "孔" : "孔辅");
    const auto window = add<Shape>();
    window->graphics().beginFill(0).drawCircle(side_ / 2, side_ / 2, side_ / 2 - 8).endFill();
    icon_ = addAt<ItemMatterTbBox>({(side_ - 70) / 2, (side_ - 70) / 2}, nullptr, 0, 0, 2, false);
    icon_->setMask(window);
    cover_ = addPicture({0, 0}, sheet, main ? "孔关闭" : "孔关闭辅");
    // The three main holes have a badge each; the further ones share type4.
    badge_ = addPicture({side_ - 30, side_ - 30}, sheet, concat("type", main ? type : 4));
    opening_ = make<MovieBigImages>(
        GodStoneFuseUI::getInstance().bigImagesTexiao(), "洞开00", 0, 0, 1,
        [this] { opening_->getRender()->setVisible(false); }, false, false);
    opening_->setFps(18);
    addChild(opening_->getRender());
    opening_->getRender()->setVisible(false);
    keep(opening_);
    on(Mouse::kClick, [this] { emit(KONG_SELECTED); });
  }

  void install(Ref<InfoGem> gem) {
    showOpenEffect(true);
    info = std::move(gem);
    icon_->updateTb(info ? info->matterTb : nullptr);
  }

  // With false the hole only looks closed: info stays, which resetHoles needs to judge whether the
  // gem is used up. Emptying a hole takes reset.
  void showOpenEffect(bool on = true) {
    opening_->getRender()->setVisible(on);
    on ? opening_->play() : opening_->stop();
    cover_->setVisible(!on);
    badge_->setVisible(!on);
    showCircleEffect(false);
  }

  void showCircleEffect(bool on) {
    // glow_ is null exactly while there is no glow, so repeated calls neither stack a second one
    // nor dispose twice.
    if (on && !glow_) {
      glow_ = addAt<CMovieBigImagesTexiao>({side_ / 2 - 40, side_ / 2 - 40}, "libao");
      glow_->update(true);
    } else if (!on && glow_) {
      glow_->dispose();
      glow_ = nullptr;
    }
  }

  void reset() {
    info = nullptr;
    icon_->updateTb(nullptr);
    opening_->getRender()->setVisible(false);
    opening_->stop();
    cover_->setVisible(true);
    badge_->setVisible(true);
    showCircleEffect(false);
  }

  double side() const { return side_; }

  const int type;
  Ref<InfoGem> info;

 private:
  double side_;
  Ref<ItemMatterTbBox> icon_;
  Ref<DisplayObject> cover_, badge_;
  Ref<MovieBigImages> opening_;
  Ref<CMovieBigImagesTexiao> glow_;
};

StoneHolePanel::StoneHolePanel(Point centre) {
  for (int index = 0; int number : kRing) {
    // Starts at -90 degrees, the top, and adds 60 per hole; as y grows downwards, this runs
    // clockwise. Hole 4, at index 1, lies at -30 degrees, about 165 right of the centre and 95
    // above it.
    const double angle = -std::numbers::pi / 2 + index++ * std::numbers::pi / 3;
    const auto hole = make<ItemStoneKong>(number);
    // Taking off half the side centres large and small holes alike on the ring.
    addChild(hole, centre + Point(kRadius * std::cos(angle), kRadius * std::sin(angle)) -
                       Point(hole->side() / 2, hole->side() / 2));
    holes_[number] = hole;
    listen(*hole, ItemStoneKong::KONG_SELECTED, [this, hole = hole.get()] { tapped(*hole); });
  }
  for (int number = 1; number <= kMainHoles; ++number) hole(number)->showCircleEffect(true);
  product_ = addAt<ItemMatterTbBox>(centre - Point(44, 44), nullptr, 0, 0, 5, false);
  // The hint stands above the ring's upper left slot, and keeps to the room down to it: a longer sentence is set
  // smaller rather than wrapped down over the slot.
  double below = std::numeric_limits<double>::infinity();
  for (const auto& [number, each] : holes_) {
    if (each->x() < kHintAt.x + kHintWidth && each->x() + each->side() > kHintAt.x && each->y() > kHintAt.y)
      below = std::min(below, each->y());
  }
  // With the window's centre of 400, 320, hole 6 starts at y 320 - 95 - 42 = 183, which leaves 183
  // - 6 - 86 = 91 pixels. If no hole lies below the hint, the height passed is 0.
  const double room = std::isfinite(below) ? below - kHintGap - kHintAt.y : 0;
  hint_ = addLabel(kHintAt, "", {.color = 0xFFF1D4, .size = 20, .width = kHintWidth, .wrap = true, .height = room});
  message_ = addLabel(centre + Point(-200, 250), "",
                      {.color = 0xFFF1D4, .size = 20, .width = 400, .align = TextAlign::Center, .wrap = true});
  fuse_ = addAt<PBmpButton>(centre + Point(-80, 250), fuseSheet(), "融合", [this] { fuse(); });
  fuse_->setVisible(false);
}

void StoneHolePanel::tapped(ItemStoneKong& tappedHole) {
  // Further holes are refused until three are filled, and main ones are emptied only together with
  // the rest, so the count alone tells the stage: below 3 a main gem is missing, at 3 the recipe
  // is known, at 6 the ring is full.
  const int filled = static_cast<int>(selection_.size());
  const bool further = tappedHole.type > kMainHoles;
  if (further && filled < kMainHoles) return RAlert::floatMsg(Lan::t(kTextMainFirst));
  // checkHole already shows the message about too few tickets at this point, so the tap is dropped
  // without another.
  if (further && filled == kMainHoles && cost_ > tickets_) return;
  const int minimum = further ? otherLevel_ : kMainMinimum;
  make<GemSelectPanel>(GodStoneFuseUI::getInstance(), tappedHole.type, minimum,
                       guard([this](Ref<InfoGem> gem) { choose(gem); }));
}

void StoneHolePanel::choose(const Ref<InfoGem>& gem) {
  if (!gem || !gem->matterTb) return;
  // The gem's own diamondType chooses the hole, not the one tapped. Filling a hole again replaces
  // both its gem and its entry in selection_, so the two must change together.
  const auto found = holes_.find(gem->matterTb->diamondType);
  if (found == holes_.end()) return;
  found->second->install(gem);
  selection_[found->first] = gem->sysMatterId;
  checkHole();
}

bool StoneHolePanel::isOtherGemLevelEnough(const std::vector<Ref<InfoGem>>& further, int minimum) {
  // Empty holes pass, so the result means something only when the further holes are filled, which
  // the caller checks first.
  return std::all_of(further.begin(), further.end(),
                     [minimum](const Ref<InfoGem>& gem) { return !gem || gem->level >= minimum; });
}

void StoneHolePanel::checkHole() {
  // fuse switches this off when it sends; any new choice, or a reset that keeps the main gems,
  // comes through here and allows the next fusion.
  fuseTakesTaps_ = true;
  const int filled = static_cast<int>(selection_.size());
  if (filled < kMainHoles) return;
  if (hole(1)->info && hole(2)->info && hole(3)->info) {
    // Levels 4, 5 and 5 make 14 / 3 = 4, so the recipe of level 4 applies and the remainder is
    // lost.
    const int level = GemMixTypeInfo::recipeLevel(hole(1)->info->level, hole(2)->info->level, hole(3)->info->level);
    const auto recipe = GemMixTypeInfo::ofLevel(level);
    const auto stone = recipe ? getTb<MatterTb>(recipe->gem_id) : nullptr;
    // Without a recipe for these gems, nothing of an earlier one stays on show.
    if (!stone) return clearRecipe();
    cost_ = recipe->need_matter_num;
    otherLevel_ = recipe->other_gem_level;
    product_->updateTb(stone);
    productName_ = stone->name();
    productColor_ = RTools::getHTMLColor(stone->colors);
  }
  hint_->setHtml(Lan::t(kTextRecipe, kRed, cost_, kRed, productColor_, productName_));
  if (cost_ > tickets_) {
    // The message and the button stand at the same height below the ring, so the button is hidden
    // whenever a text is put there.
    fuse_->setVisible(false);
    message_->setHtml(Lan::t(kTextTooFewTickets, productColor_, productName_, kRed, cost_));
    return;
  }
  message_->setHtml("");
  if (filled == kMainHoles) {
    // Invites the further gems once the main ones are complete; each hole loses its glow when it
    // is filled.
    for (int number = kMainHoles + 1; number <= 6; ++number) hole(number)->showCircleEffect(true);
  }
  const std::vector<Ref<InfoGem>> further{hole(4)->info, hole(5)->info, hole(6)->info};
  // A main gem can be exchanged after the ring is full and raise the minimum. If it goes from 3 to
  // 4 while hole 5 holds a level 3 gem, all three further holes are emptied, not just hole 5.
  if (filled == 6 && !isOtherGemLevelEnough(further, otherLevel_)) {
    for (int number = kMainHoles + 1; number <= 6; ++number) {
      hole(number)->reset();
      selection_.erase(number);
      // Has to follow reset, which takes the glow away.
      hole(number)->showCircleEffect(true);
    }
    fuse_->setVisible(false);
    message_->setHtml(Lan::t(kTextFurtherTooLow, productColor_, productName_, kRed, otherLevel_));
    return;
  }
  fuse_->setVisible(filled == 6);
}

void StoneHolePanel::clearRecipe() {
  cost_ = 0;
  otherLevel_ = 0;
  productName_.clear();
  productColor_.clear();
  product_->updateTb(nullptr);
  hint_->setHtml("");
  message_->setHtml("");
  fuse_->setVisible(false);
}

// Sets the general hint from the ticket count; as soon as three main gems are in, checkHole
// replaces it with the recipe's.
void StoneHolePanel::updateTipsDesc(int tickets) {
  tickets_ = tickets;
  const auto& recipes = GodStoneFuseUI::getInstance().gemMixTypeInfo();
  const auto lowest = recipes ? recipes->gemMixTb_min : nullptr;
  // A type without recipes has nothing that the tickets could pay for.
  if (!lowest || tickets < lowest->need_matter_num) return hint_->setHtml(Lan::t(kTextNoTickets));
  const auto dearest = recipes->getMaxGemMixTbByRhf(tickets);
  hint_->setHtml(Lan::t(kTextTickets, kRed, tickets, kRed, dearest ? dearest->gem_level : 0));
}

void StoneHolePanel::delayReset() {
  // Covers the holes but keeps their gems and selection_, which resetHoles looks at when the delay
  // is over.
  for (const auto& [number, each] : holes_) each->showOpenEffect(false);
  reset_ = after(kResetDelay, [this] { resetHoles(); });
}

void StoneHolePanel::resetHoles() {
  // The count already has the fusion taken off: a gem held once is now at 0 and used up, while one
  // held twice is at 1 and stays in its hole.
  const auto usedUp = [this](int number) { return hole(number)->info && hole(number)->info->ownNum < 1; };
  // Losing one main gem undoes the recipe and with it the further holes' minimum, so the whole
  // ring is emptied and the choice starts again.
  if (usedUp(1) || usedUp(2) || usedUp(3)) {
    for (const auto& [number, each] : holes_) each->reset();
    for (int number = 1; number <= kMainHoles; ++number) hole(number)->showCircleEffect(true);
    selection_.clear();
    product_->updateTb(nullptr);
    fuse_->setVisible(false);
    return;
  }
  // Opens all six first, since the used-up ones are then closed again by reset; the other order
  // would uncover the emptied holes.
  for (const auto& [number, each] : holes_) each->showOpenEffect(true);
  for (int number = kMainHoles + 1; number <= 6; ++number) {
    if (!usedUp(number)) continue;
    selection_.erase(number);
    hole(number)->reset();
    hole(number)->showCircleEffect(true);
  }
  if (selection_.size() == 6) RAlert::floatMsg(Lan::t(kTextKept));
  // Works out the button and texts anew for the gems left, against the ticket count that
  // updateTipsDesc stored.
  checkHole();
}

std::optional<std::vector<int>> StoneHolePanel::getHoleGemList() const {
  if (selection_.size() < 6) return std::nullopt;
  std::vector<int> ids;
  for (const auto& [number, id] : selection_) ids.push_back(id);
  return ids;
}

void StoneHolePanel::fuse() {
  if (!fuseTakesTaps_) return;
  // Cleared before sending, so a second tap during the request sends nothing. An error sets it
  // again at once, a success through checkHole.
  fuseTakesTaps_ = false;
  const auto ids = getHoleGemList();
  if (!ids) return;
  Value::List params{playerId()};
  for (int id : *ids) params.push_back(id);
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(GodStoneFuseUI::kFuse, params,
                                    {.success = guard([](const std::string& request, const Value& content) {
                                       // The answer goes to the window, which owns the tickets and
                                       // corrects the counts before it calls back into this panel.
                                       GodStoneFuseUI::getInstance().callBack(request, content);
                                     }),
                                     .noticeError = [taps = guard([this] { fuseTakesTaps_ = true; })] {
                                       // Stands outside the guard, which wraps only the part that
                                       // touches this panel, so closing the loading circle doesn't
                                       // depend on it.
                                       RCircleLoading::close();
                                       taps();
                                     }});
}
