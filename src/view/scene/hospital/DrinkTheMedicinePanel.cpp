/*
 * Runs the elixir dialog: a list of acupoints above, and below it either the part that pours
 * elixirs into an acupoint or the part that raises its quality. The content is built once the
 * frame picture has loaded, and updates before that are ignored because build() fetches the
 * scene's current data itself. Selecting a box copies its records into `cell_` and `point_`, on
 * which the buttons, the preview and the request then work. Both ways of spending end in send().
 */
#include "view/scene/hospital/DrinkTheMedicinePanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/DrinkTheMedicineItem.h"
#include "view/scene/hospital/HospitalScene.h"
#include "view/scene/hospital/IconPanel.h"
#include "view/ui/hospital/BuyAndExchangeAlert.h"

namespace hospital {
namespace {

constexpr char kUseYuandan[] = "AcupointService.useYuandan";
constexpr uint32_t kLevelText = 23042;
constexpr uint32_t kTooFewText = 41108;

constexpr Size kDialog{940, 610};
constexpr Rect kWell{15, 120, 910, 330};
constexpr Point kListAt{22, 135};
constexpr Point kPartsAt{25, 465};
constexpr LabelStyle kCountStyle{.color = 0x000000, .size = 24};
constexpr LabelStyle kCostStyle{.color = 0xB90000, .size = 24};
constexpr LabelStyle kBonusStyle{.color = 0x006600, .size = 24};
constexpr std::array<Point, 4> kIconsAt{{{5, 40}, {5, 80}, {170, 40}, {170, 80}}};
constexpr std::array<Point, 2> kSmallArrowsAt{{{135, 50}, {135, 90}}};
constexpr Point kRaiseButtonAt{340, 50};
constexpr Point kBigArrowAt{120, -10};

HospitalScene& scene() { return HospitalScene::getInstance(); }

std::string coloured(int quality, const std::string& text) {
  return concat("<font color='", AcuRules::qualityHtmlColor(quality), "'>", text, "</font>");
}

std::string named(int quality, int level) { return AcuRules::qualityName(quality) + Lan::t(kLevelText, level); }

std::string percentText(double part) { return concat(static_cast<int>(part), "%"); }

// Looks the value up in the resource table on each call, so a preview queries it again for each
// count.
double expPerElixir() {
  return TbResourceManager::getFirstRow("SELECT val FROM t_system_para WHERE para = ?", {"acupoint_yuandan_exp"})["val"]
      .toNumber();
}

}  // namespace

void DrinkTheMedicinePanel::dispose() {
  if (const auto dialog = dialog_.lock()) {
    // Cleared before closing, because the dialog's close handler calls dispose() again; that inner
    // call then finds no dialog to close.
    dialog_ = nullptr;
    dialog->forceClose();
  }
  // Taken out of the field so that it runs at most once even when dispose() is entered twice. It
  // is called at the very end, when the panel's own state is already reset.
  const Action onClose = std::exchange(onClose_, nullptr);
  RSprite::dispose();
  sheet_ = nullptr;
  content_ = nullptr;
  list_ = nullptr;
  icons_.clear();
  bonuses_.clear();
  smallArrows_.clear();
  cell_.reset();
  point_.reset();
  built_ = false;
  if (onClose) onClose();
}

void DrinkTheMedicinePanel::initPanel(Arg<CBigImages> sheet, Action onClose) {
  sheet_ = sheet.get();
  onClose_ = std::move(onClose);
  const auto dialog = PAlertPanel::showMyPanel("BuyAndExchangeAlert", this, kDialog.width, kDialog.height,
                                               {.close = true, .onClose = guard([this] { dispose(); }), .open = false});
  dialog->setTitle(make<Bitmap>(sheet_->getBitmapData("title_1")));
  dialog->autoShow();
  dialog_ = dialog;
  // This bitmap serves only to load the frame. Its picture is taken before the bitmap is
  // discarded, and then cut into the stretched background by build().
  add<PSwfBitmap>("assets/images/img/img_guid9_7.png", 0, 0, [this](PSwfBitmap& frame) {
    const Ref<BitmapData> picture = frame.bitmapData();
    frame.discard();
    build(picture);
  })->setVisible(false);
}

void DrinkTheMedicinePanel::build(const Ref<BitmapData>& frame) {
  content_ = add<RSprite>(true);
  content_->addAt<GridBitmapShape>(Point(kWell.x, kWell.y), frame, Size(kWell.width, kWell.height), Padding(35));
  content_->addImage({40, 30}, "assets/images/img/baGua");
  count_ = content_->addLabel({80, 35}, "", kCountStyle);
  content_->addPicture({20, 70}, sheet_, "txt_bg");
  content_->addPicture({660, 460}, sheet_, "txt_consume");
  content_->addPicture({17, 460}, sheet_, "yellow_1");
  content_->addImage({760, 455}, "assets/images/img/baGua");
  cost_ = content_->addLabel({805, 460}, "", kCostStyle);

  list_ = content_->addAt<PMoveBoxPanel<DrinkTheMedicineItem>>(
      kListAt, SlidingLayout{.box = DrinkTheMedicineItem::kSize, .showNum = 3},
      [sheet = sheet_] { return make<DrinkTheMedicineItem>(sheet); });
  list_->isInit = false;
  list_->autoSelectFirst = false;
  listen(list_, SlidingList::EVENT_BOX_CHANGE, [this] {
    if (const auto cell = list_->curBox()) select(*cell);
  });
  addRaisePart();
  addPourPart();
  // Must be set before the two updates below, which return at once while it is false.
  built_ = true;
  upData(scene().effectData, scene().pageInt);
  upDataCount();
}

void DrinkTheMedicinePanel::addRaisePart() {
  raisePart_ = content_->addAt<RSprite>(kPartsAt, true);
  current_ = raisePart_->addLabel({5, 0}, "", {.size = 24});
  next_ = raisePart_->addLabel({240, 0}, "", {.size = 24});
  // The arrow's width is known only after loading, so it is placed again then.
  bigArrow_ = raisePart_->add<PSwfBitmap>("assets/images/img/youhua/arrow.png", kBigArrowAt.x, kBigArrowAt.y,
                                          [this] { placeArrow(); });
  bigArrow_->setScale(0.3);
  // Places 0 and 1 hold the present bonuses and 2 and 3 those of the next quality; showRaise()
  // relies on this order when it adds 2 to the index.
  for (const Point at : kIconsAt) {
    icons_.push_back(raisePart_->addAt<IconPanel>(at));
    bonuses_.push_back(raisePart_->addLabel(at + Point(40, 0), "", kBonusStyle));
  }
  for (const Point at : kSmallArrowsAt) smallArrows_.push_back(raisePart_->addImage(at, "assets/images/img/arrow.png"));
  raiseBtn_ = raisePart_->addAt<PSwfLoaderButton>(
      kRaiseButtonAt, StatePaths{"assets/images/button/addCharacter2", "assets/images/button/addCharacter1"},
      [this] { raise(); });
  // Both parts share one position and start hidden; select() shows the one that fits the acupoint.
  raisePart_->setVisible(false);
}

void DrinkTheMedicinePanel::addPourPart() {
  pourPart_ = content_->addAt<RSprite>(kPartsAt, true);
  pourPart_->addPicture({}, sheet_, "bloodTxt");
  pourText_ = pourPart_->addLabel({90, 0}, "", kBonusStyle);
  pourPart_->addAt<PSwfLoaderButton>(
      kRaiseButtonAt, StatePaths{"assets/images/button/add_Hp1", "assets/images/button/add_Hp2"}, [this] { pour(); });
  pourPart_->setVisible(false);
}

void DrinkTheMedicinePanel::upData(const std::vector<AcuEffect>& effects, int index) {
  if (!built_) return;
  list_->setData(effects);
  // A negative index renews the list's data and leaves the lower part as it is.
  if (index < 0) return;
  // An index past the end falls back to the first box. The box is then selected directly, so the
  // details are refreshed without depending on a change event.
  list_->setIndex(index < static_cast<int>(effects.size()) ? index : 0);
  if (const auto cell = list_->curBox()) select(*cell);
}

void DrinkTheMedicinePanel::upDataCount() {
  if (built_) count_->setText(concat(scene().baGuaCount));
}

void DrinkTheMedicinePanel::select(const DrinkTheMedicineItem& cell) {
  if (cell.isNull()) return;
  // The scene keeps the index, so build() can return to the same box when the panel is opened
  // again.
  scene().pageInt = cell.index;
  cell_ = cell.data();
  const AcuPoint* point = scene().getQuality(cell.id);
  if (!point) return;
  point_ = *point;
  // An acupoint that is not full can only be poured into; a full one gets the raise part.
  if (point->is_full == 0) {
    pourText_->setText(concat(" + ", scene().need_Hp));
    cost_->setText("1");
    pourPart_->setVisible(true);
    raisePart_->setVisible(false);
    return;
  }
  showRaise(*cell_, *point);
}

void DrinkTheMedicinePanel::showRaise(const AcuEffect& cell, const AcuPoint& point) {
  current_->setHtml(coloured(point.quality, named(point.quality, cell.level)));
  const auto& next = point.next_attr;
  next_->setHtml(next ? coloured(next->quality, named(next->quality, next->level)) : "");
  // Needs both texts in place, as it measures the first and starts from the second.
  placeArrow();
  cost_->setText(concat(point.need_yuandan));
  // Everything is hidden first, since the previous acupoint may have had more attributes than this
  // one.
  for (const auto& icon : icons_) icon->setVisible(false);
  for (const auto& bonus : bonuses_) bonus->setVisible(false);
  for (const auto& arrow : smallArrows_) arrow->setVisible(false);
  bigArrow_->setVisible(true);
  raiseBtn_->setVisible(true);
  // The bound of 2 keeps the index within the two places per quality, however many attributes the
  // entry has.
  for (size_t k = 0; k < cell.bonus.attr.size() && k < 2; ++k) {
    icons_[k]->updateIcon(cell.bonus.attr[k]);
    icons_[k]->setVisible(true);
    bonuses_[k]->setText(concat("+ ", percentText(cell.bonus.add_percent[k])));
    bonuses_[k]->setVisible(true);
    smallArrows_[k]->setVisible(true);
  }
  if (next && next->bonus) {
    for (size_t k = 0; k < next->bonus->attr.size() && k < 2; ++k) {
      icons_[k + 2]->updateIcon(next->bonus->attr[k]);
      icons_[k + 2]->setVisible(true);
      bonuses_[k + 2]->setText(concat("+ ", percentText(next->bonus->add_percent[k])));
      bonuses_[k + 2]->setVisible(true);
    }
  } else {
    // With no next bonus there is nothing to raise to: the arrows and the button go, while the
    // present bonuses stay visible.
    for (const auto& arrow : smallArrows_) arrow->setVisible(false);
    bigArrow_->setVisible(false);
    raiseBtn_->setVisible(false);
  }
  raisePart_->setVisible(true);
  pourPart_->setVisible(false);
}

void DrinkTheMedicinePanel::placeArrow() {
  bigArrow_->setX(AcuRules::arrowX(current_->x() + current_->width(), next_->x(), bigArrow_->width(), kBigArrowAt.x));
}

// Opens the quantity dialog with a suggested count. The cap is the experience that the table asks
// for at the last level of the present quality, so the suggestion fills this quality, or uses all
// elixirs held if they are too few.
void DrinkTheMedicinePanel::pour() {
  if (!cell_ || !point_) return;
  const double cap =
      TbResourceManager::getFirstRow("SELECT need_exp FROM t_system_acu WHERE quality = ? AND level = ? AND node = ?",
                                     {point_->quality, AcuRules::kLastLevel, cell_->book_node_id})["need_exp"]
          .toNumber();
  const int held = scene().baGuaCount;
  const int count = AcuRules::suggestedPour(cap, cell_->cur_exp, expPerElixir(), held);
  make<BuyAndExchangeAlert>()->show(
      sheet_->getBitmapData("title_xts"), sheet_->getBitmapData("bgGua"), BuyAndExchangeAlert::kTwoTexts, held, 1,
      guard([this](int chosen) { send(chosen); }), {.count = count},
      guard([this](int chosen, TextField& left, TextField& right) { preview(chosen, left, right); }));
}

// Writes the present state on the left and the state after `count` elixirs on the right. With 50
// experience per elixir, 3 of them on top of 200 make a total of 350.
void DrinkTheMedicinePanel::preview(int count, TextField& left, TextField& right) const {
  if (!cell_ || !point_) return;
  const int quality = point_->quality;
  const double total = count * expPerElixir() + cell_->cur_exp;
  // An entry that needs nothing shows 0% instead of dividing by zero.
  const double ratio = cell_->need_exp == 0 ? 0 : cell_->diff_exp / cell_->need_exp * 100;
  left.setHtml(coloured(quality, named(quality, cell_->level) + " " + percentText(ratio)));
  // The highest level that the total reaches; the quality's own levels all lie within its first row and its cap.
  const Value row = TbResourceManager::getFirstRow(
      "SELECT level, need_exp, level_exp FROM t_system_acu WHERE quality = ? AND node = ? AND need_exp <= ? "
      "ORDER BY level DESC LIMIT 1",
      {quality, cell_->book_node_id, total});
  // When the total reaches no row of the table, the right side repeats the left.
  if (row.isNull()) return right.setHtml(left.html());
  // If the row found starts at 300 and spans 100, a total of 350 shows as 50%.
  const int percent = AcuRules::previewPercent(total, row["need_exp"].toNumber(), row["level_exp"].toNumber());
  right.setHtml(coloured(quality, named(quality, row["level"].toInt()) + " " + percentText(percent)));
}

void DrinkTheMedicinePanel::raise() {
  if (!point_) return;
  // Checked here so that a raise beyond the elixirs held shows a message and sends no request.
  if (point_->need_yuandan > scene().baGuaCount)
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTooFewText));
  send(point_->need_yuandan);
}

// Serves both pouring and raising, which differ only in the count. The request names the acupoint
// by its point_id, whereas the table lookups use the node. The success handler captures nothing of
// this panel and goes to the scene, so a reply may arrive after the panel has closed.
void DrinkTheMedicinePanel::send(int count) {
  if (!point_) return;
  RCircleLoading::send(kUseYuandan, {playerId(), point_->point_id, count},
                       {.success = [] { HospitalScene::getInstance().animationOverHandler(); }});
}

}  // namespace hospital
