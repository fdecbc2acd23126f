/*
 * Shows the formations that can assist a main one as cards, three to a page, and sends the chosen
 * card to the server. The panel first waits for the formations to load, then fills the grid. A
 * card's button emits the card's formation, the panel hears it on itself and sends the request,
 * and the answer is written into the main formation's record before `onChanged` runs and the panel
 * closes. The same button both fills and empties the slot, depending on whether the formation is
 * already assisting.
 */
#include "view/scene/formation/detail/FuzhenChosePanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "gpu/list/paged/SPageMovePanel3D.h"
#include "gpu/text/CText3D.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/model/FormationDataManger.h"
#include "view/scene/formation/widgets/StarList.h"

namespace {

enum Text { kAssistPutOn = 70014, kAssistTakenDown = 70015 };

constexpr Size kWindow{910, 520};
constexpr double kTopStrip = 30;

class ItemFuzhenMove3D : public SBasicPageRender3D {
 public:
  static constexpr DataEventType<Ref<OpenFormation>> ITEM_UP_FUZHEN{"item_up_fuzhen", true};

  // The id is taken once, when the panel is built, and serves only to mark the card that fills the
  // slot now.
  explicit ItemFuzhenMove3D(int currentAssist) : currentAssist_(currentAssist) {}

  void startRender() override {
    SBasicPageRender3D::startRender();
    // Cells are rendered again for other data, so the old content goes before the check for data;
    // a cell without a formation then stays blank.
    discardChildren();
    const auto formation = dataAs<OpenFormation>();
    if (!formation) return;

    addStretchedFrame(*this, {0, 0, 295, 510}, "img_guid9_6", {30, 30, 20, 20});
    addFrame(*this, {18, 16}, concat("bgName_", formation->type));
    addFrame(*this, {73, 13}, concat("zhen", formation->type))->setScale(0.5);
    addFrame(*this, {73, 22}, concat(formation->id))->setScale(0.58);
    addFrame(*this, {18, 174}, "助阵属性");
    addStretchedFrame(*this, {18, 204, 260, 155}, "辅助属性BG九宫格", {10, 10, 30, 30});
    addText(*this, {32, 208}, formation->effect.totalsHtml(),
            {.color = ColorManager::TXT_COLOR_WHITE, .size = 18, .width = 236});
    addFrame(*this, {18, 364}, "助阵效果");
    addAt<StarList>({88, 394})->updateStar(formation->star);
    // A `main_id` above 0 means the formation is assisting already, so the caption offers to take
    // it off. `choose` tests the same field, and the two must agree or the button would do the
    // opposite of what it says.
    addButton(*this, {78, 442}, formation->main_id > 0 ? "卸下0" : "换上",
              [=, this] { emit(ITEM_UP_FUZHEN, formation); });
    if (formation->id == currentAssist_) addFrame(*this, {190, 8}, "使用中简");
  }

 private:
  const int currentAssist_;
};

// Slots count from 1, and an answered `pos` of 0 means the assist was taken off. If slot 2 was
// asked for, `pos` 2 puts the answered formation and its effect into slot 2, while `pos` 0 writes
// an empty assist there. The answer doesn't name the emptied slot, which is why the asked one is
// passed in.
void applyAssist(OpenFormation& main, int askedSlot, const Value& answer) {
  const int filledSlot = answer["pos"].toInt();
  const double share = FormationDataManger::getIntance().fuzhu_percent;
  if (filledSlot > 0) {
    main.setAssist(filledSlot, {answer["other_fid"].toInt(), ZFEffect::from(answer["other_effect"]).whole()}, share);
  } else {
    main.setAssist(askedSlot, {}, share);
  }
  RAlert::floatMsg(Lan::t(filledSlot > 0 ? kAssistPutOn : kAssistTakenDown));
}

}  // namespace

FuzhenChosePanel::FuzhenChosePanel(Ref<OpenFormation> main, int slot, Action onChanged)
    : FormationCover("添加辅阵标题"), main_(std::move(main)), slot_(slot), onChanged_(std::move(onChanged)) {
  const Point middle{kWindow.width / 2, kWindow.height / 2};
  // The grid's pivot is its middle, so that `growIn` swells it from the centre. Its position is
  // therefore shifted by the same (455, 260), plus 15 down to clear the title strip.
  grid_ = addAt<SPageMovePanel3D>(StageArea::centered(kWindow) + middle + Point(0, kTopStrip / 2),
                                  classOf<ItemFuzhenMove3D>(currentAssist()), 3, 1, 310, 520, kWindow.width,
                                  kWindow.height);
  grid_->setPivot(middle.x, middle.y);
  on(ItemFuzhenMove3D::ITEM_UP_FUZHEN, [this](const Ref<OpenFormation>& assist) { choose(*assist); });

  FormationDataManger& data = FormationDataManger::getIntance();
  // The listener is set before the load is requested, so an event sent during that call is heard
  // too. It runs once; a later load would otherwise refill the grid and replay the opening
  // animation under the player's hand.
  listen(data, FormationDataManger::kFormationsLoaded, [this] { showOffers(); }, {.once = true});
  data.loadFormations();
}

void FuzhenChosePanel::showOffers() {
  grid_->setData(
      toRecordList(offeredAssists(FormationDataManger::getIntance().formations(), main_->id, currentAssist())));
  // The page number is laid out at its normal place first, because its position and height are
  // measured below.
  grid_->openPageText(true, 0, ColorManager::TXT_COLOR_WHITE);
  // On a short screen the page number rises into the room left below the cards rather than past the screen's foot.
  const CText3D& page = *grid_->txtPage();
  // Subtracting the pivot gives the grid's top edge. If the page number's foot comes to 652 on a
  // stage 640 high, `past` is 12 and the number is set again 12 higher.
  const double past = grid_->y() - grid_->pivot().y + page.y() + page.height() - StageArea::shown().height;
  if (past > 0) grid_->openPageText(true, -past, ColorManager::TXT_COLOR_WHITE);
  growIn(*grid_, 1.1);
}

void FuzhenChosePanel::choose(const OpenFormation& assist) {
  // The handler holds the record, the slot and the callback itself, so updating the main formation
  // doesn't go through the panel. Only closing does, and that is guarded.
  const auto apply = [main = main_, slot = slot_, onChanged = onChanged_,
                      close = guard([this] { discard(); })](const Value& content) {
    applyAssist(*main, slot, content);
    onChanged();
    close();
  };
  // The last parameter is the slot to fill, or 0 to take the assist off. With slot 2 open, a free
  // formation sends 2 and one that is assisting sends 0.
  RCircleLoading::send("FormationService.useOtherFormation",
                       {playerId(), main_->id, assist.id, assist.main_id > 0 ? 0 : slot_},
                       {.success = FormationDataManger::getIntance().guard(apply)});
}
