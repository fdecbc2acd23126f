/*
 * Runs the fusion window from opening to disposal and is the one place where server answers change
 * the shared counts. onShow opens the sheets, build then creates the recipe list, ticket counter,
 * hole board and fusion movie, and asks for the page. callBack corrects GemHashInfo and the
 * tickets first, then lets the board and the explode dialog redraw from them. The window is a
 * singleton that is shown again after dispose, so dispose must put its state back to the starting
 * values.
 */
#include "view/ui/gem/godStone/GodStoneFuseUI.h"

#include <utility>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/loaders/CImageCache.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/godStone/ExplodeAlert.h"
#include "view/ui/gem/godStone/GemHashInfo.h"
#include "view/ui/gem/godStone/GemMixTypeInfo.h"
#include "view/ui/gem/godStone/StoneHolePanel.h"

namespace {

constexpr uint32_t kTextFused = 60001;
constexpr uint32_t kTextExploded = 60002;
constexpr Duration kFusionShown = 1300ms;
constexpr Point kTicketAt{44, 34};
constexpr Point kExplodeAt{44, 560};
constexpr Point kRecipesAt{640, 76};
constexpr Size kRecipes{300, 540};
constexpr Point kBoardCentre{400, 320};
constexpr Point kFusionAt = kBoardCentre - Point(210, 210);
constexpr char kFusion[] = "gemmix";
constexpr Padding kPlateSlices{20, 20, 20, 20};

// The member pointer lets one loop read a different bonus column of the same row for each icon.
struct Line {
  const char* icon;
  int MatterTb::* field;
};
constexpr Line kLines[] = {{"assets/images/img/img_skill_effect_1.png", &MatterTb::base_attack},
                           {"assets/images/img/img_skill_effect_6.png", &MatterTb::base_hp},
                           {"assets/images/img/img_skill_effect_7.png", &MatterTb::base_defense}};

// One recipe: the stone it makes, its level and its three bonuses.
class ItemStone : public RSprite {
 public:
  // Takes input for its icon's tip, the one thing of the cell that answers a tap.
  explicit ItemStone(Ref<GemMixTb> data) : RSprite(true), data(std::move(data)) {
    const GodStoneFuseUI& window = GodStoneFuseUI::getInstance();
    // The two plates belong to the window and are shared by the cells, so build must stretch them
    // before it makes the first cell.
    add<Bitmap>(window.itemBMD1());
    add<Bitmap>(window.itemBMD2())->setVisible(false);
    addPicture({14, 12}, fuseSheet(), "iconBG");
    const auto icon = addAt<ItemMatterIDBox>({17, 15}, this->data->gem_id, 0, 0, 5);
    icon->openTips();
    addAt<CImageCache>({10, 8}, concat("assets/images/ui/gemUI/gem/level_", this->data->gem_level, ".png"));
    GodStoneFuseUI::addStoneLines(*this, this->data->gem_id, {130, 14});
  }

  const Ref<GemMixTb> data;
};

}  // namespace

// The tickets held.
class GodStoneFuseUI::FuseTicket : public RSprite {
 public:
  FuseTicket() {
    addPicture({0, 0}, fuseSheet(), "融合符icon小");
    text_ = addLabel({48, 8}, "0000", {.color = 0xFFF1D4, .size = 24});
  }

  // Takes a difference, not a total: the page's count is added to the initial 0, and a fusion
  // passes its cost negated, so 120 tickets and a change of -50 show 70.
  void updateSingleAdd(int change) {
    currNum += change;
    text_->setHtml(concat(currNum));
  }

  int currNum = 0;

 private:
  Ref<TextField> text_;
};

// Dividing by 100.0 rather than 100 keeps the fraction: 1550 gives 15.5, where whole numbers would
// give 15.
std::string GodStoneFuseUI::percent(int hundredths) { return concat(formatNumber(hundredths / 100.0), "%"); }

void GodStoneFuseUI::addStoneLines(RSprite& cell, int matterId, Point at) {
  const auto row = getTb<MatterTb>(matterId);
  for (int index = 0; const Line& line : kLines) {
    const Point place = at + Point(0, 32 * index++);
    cell.addAt<CImageCache>(place, line.icon);
    // An id without a row still gets its three icons, with empty labels beside them.
    cell.addLabel(place + Point(40, 2), row ? percent((*row).*line.field) : "", {.color = 0x530E06, .size = 20});
  }
}

void GodStoneFuseUI::onShow(const Value& data) {
  initUI();
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/godstonefuse/help.png"); });
  // Must be settled before the sheet is loaded, because build reads type_ for the recipes. Without
  // a type in the data, kGodStones stands.
  if (!data.isNull() && data.has("type")) type_ = data["type"].toInt();
  effects_ = CBigImages::open(*this, "assets/images/effects/kong/1", {}, {.isFrameData = true});
  loadSheet("assets/images/ui/godstonefuse/1", [this] { build(); });
}

void GodStoneFuseUI::build() {
  updateBG("assets/images/ui/godstonefuse/bg");
  updateBtnCloseURL("assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png", "");
  updateBtnHelpURL("assets/images/button/btn_help_up.png", "assets/images/button/btn_help_down.png", "");
  plate_ = GridBitmapData(sheet_->getBitmapData("补天神石条1"), kPlateSlices).stretched(kCell.width, kCell.height);
  litPlate_ = GridBitmapData(sheet_->getBitmapData("补天神石条2"), kPlateSlices).stretched(kCell.width, kCell.height);
  // The records have to exist before the page answers, as setGemList only fills in counts on this
  // table. Until then each count is 0.
  GemHashInfo::getInstance().init();
  recipes_ = make<GemMixTypeInfo>(type_);
  if (!recipes_->gemMixTbList.empty()) {
    const auto list = make<RSprite>(true);
    for (int index = 0; const auto& recipe : recipes_->gemMixTbList)
      list->addAt<ItemStone>({0, (kCell.height + 6) * index++}, recipe);
    const auto scroller = addAt<SVSimpleScroll>(kRecipesAt, kRecipes.width, kRecipes.height, list, 0, true);
    // Each recipe takes 120 + 6 = 126 pixels, the same step as the cells above, so ten recipes
    // make a content height of 1260.
    scroller->updateContentHeight((kCell.height + 6) * std::ssize(recipes_->gemMixTbList), SVSimpleScroll::kStart,
                                  false);
  }
  ticket_ = addAt<FuseTicket>(kTicketAt);
  addAt<PBmpButton>(kExplodeAt, sheet_, "神石分解入口0", [this] { openExplode(); });
  // The board draws from the window's sheet and its effects, and later reads recipes_, so it is
  // made after all three.
  board_ = addAt<StoneHolePanel>({0, 0}, kBoardCentre);
  // Placed without its file, which is read at the first fusion: its twelve pictures of 420 by 420 pixels cost the
  // opening 15 ms of decoding with the cache empty, for an animation that only a fusion shows.
  fusion_ = addAt<PMovieTeXiao>(kFusionAt, "", 0, 0, 0);
  fusion_->setVisible(false);
  fusion_->setMouseEnabled(false);
  raiseButtons();
  // Sent last, since the answer goes straight to board_ and ticket_.
  PHPServer::getInstance().sendData(
      kPage, {playerId()},
      {.success = guard([this](const std::string& request, const Value& content) { callBack(request, content); }),
       .noticeError = guard([this] { onErrorFunc(); })});
}

void GodStoneFuseUI::callBack(const std::string& request, const Value& content) {
  GemHashInfo& gems = GemHashInfo::getInstance();
  if (request == kPage) {
    // openExplode takes a null page_ to mean that no answer has come yet, so a null answer is
    // stored as an empty object instead.
    page_ = content.isNull() ? Value::object() : content;
    const int tickets = content["ronghe_matter"].toInt();
    board_->updateTipsDesc(tickets);
    ticket_->updateSingleAdd(tickets);
    if (content.has("gem")) gems.setGemList(content["gem"]);
    return;
  }
  if (request == kFuse) {
    RCircleLoading::close();
    playFusion();
    ticket_->updateSingleAdd(-content["cost_ronghe"].toInt());
    // The holes refer to these same records, so the used gems must be counted down before the
    // board's delayed reset checks which of them are used up.
    for (int hole = 1; hole <= 6; ++hole) gems.addCount(content[concat("sys_matter_id_", hole)].toInt(), -1);
    gems.addCount(content["new_matter_id"].toInt(), 1);
    // Reads the counter after the cost has been taken off above; the other order would show the
    // old number of tickets.
    board_->updateTipsDesc(ticket_->currNum);
    board_->delayReset();
    if (const auto stone = getTb<MatterTb>(content["new_matter_id"].toInt()))
      RAlert::floatMsg(Lan::t(kTextFused, RTools::getHTMLColor(stone->colors), stone->name()));
    return;
  }
  if (request == kExplode) {
    RCircleLoading::close();
    gems.addCount(content["cost_matter_id"].toInt(), -1);
    for (const Value& drop : content["new_matter"]) gems.addCount(drop["id"].toInt(), 1);
    // Shows the dialog again only after the counts are corrected, so that it starts from the new
    // ones with nothing chosen.
    openExplode();
    CAwardShow::show(DropList(content["new_matter"]));
    if (const auto stone = getTb<MatterTb>(content["cost_matter_id"].toInt()))
      RAlert::floatMsg(Lan::t(kTextExploded, RTools::getHTMLColor(stone->colors), stone->name()));
  }
}

void GodStoneFuseUI::onErrorFunc() { RCircleLoading::close(); }

void GodStoneFuseUI::openExplode() {
  // Before the page has answered, every count is still 0 and no stone would seem to be owned.
  if (page_.isNull()) return;
  ExplodeAlert::getInstance().show(GemHashInfo::getInstance().gemTypeList[type_]);
}

void GodStoneFuseUI::playFusion() {
  fusion_->setVisible(true);
  // The exchange returns the old flag and sets it in one step: the first fusion goes to
  // updateName, which names the file, and later ones only replay the movie.
  if (std::exchange(fusionRead_, true)) {
    fusion_->play();
  } else {
    fusion_->updateName(kFusion, kFusionAt.x, kFusionAt.y, 0, {}, true);
  }
  fusionEnd_ = after(kFusionShown, [this] {
    fusion_->setVisible(false);
    fusion_->stop();
  });
}

void GodStoneFuseUI::dispose() {
  // The timer's callback uses fusion_, which is set to null below, so it is cancelled first.
  fusionEnd_.cancel();
  PAlertObject::manager().clearAll();
  ExplodeAlert::getInstance().dispose();
  GemHashInfo::getInstance().dispose();
  BasicUI::dispose();
  // A later opening whose data names no type relies on finding the default here.
  type_ = kGodStones;
  page_ = Value();
  effects_ = nullptr;
  plate_ = litPlate_ = nullptr;
  recipes_ = nullptr;
  ticket_ = nullptr;
  board_ = nullptr;
  fusion_ = nullptr;
  // The next build makes a new movie without a file, so its first fusion has to name the file
  // again.
  fusionRead_ = false;
}
