/*
 * Loads the sheet, then opens a dialog with a paged list of all fish records from the tables. Each
 * record is wrapped in a FishRow, the value type that the list hands to its bars, and a bar draws
 * itself from the row it currently holds. Nothing is asked of the server.
 */
#include "view/ui/fish/tujian/FishTujian.h"

#include "core/rtools/Colors.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/alliance/FishTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"

namespace {

constexpr Size kCell{908, 115};
constexpr int kMostRewards = 3;

struct FishRow {
  explicit FishRow(Ref<FishTb> fish) : fish(std::move(fish)) {}
  // Two rows are equal when they hold the same table record; the contents are not compared.
  bool operator==(const FishRow& other) const { return fish.get() == other.fish.get(); }

  Ref<FishTb> fish;
};

// One fish of the catalogue.
class FishTujianBar : public BasicPageRender<FishRow> {
 public:
  explicit FishTujianBar(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

 protected:
  void render() override {
    // A bar can be drawn again for another fish, so the old pictures go first.
    disposeChildren();
    const FishTb& fish = *data().fish;
    addPicture({}, sheet_, "bg_bar");
    const auto name = addLabel(
        {20, 0}, escapeHtml(fish.name),
        {.color = RTools::getTFColor(fish.colors), .size = 24, .width = 120, .align = TextAlign::Center, .wrap = true});
    // The name wraps at a width of 120, so its height is known only once the label exists. A
    // height of 55 puts it at (115 - 55) / 2 = 30.
    name->setY((kCell.height - name->height()) / 2);
    addImage({170, 8}, concat("assets/images/ui/fishUI/icon/", fish.icon));
    addAt<CBmpNumEasy>({340, 22}, fish.alliance_level, 2);
    addAt<CBmpNumEasy>({340, 62}, fish.user_level, 2);
    const DropList rewards = PGetDropArray::getDropArrayList(splitInts(fish.drop_id, "|"));
    // The size is converted to int so that both arguments of min have one type. Three rewards
    // stand at x 520, 615 and 710; a fish with fewer leaves the rest blank.
    for (int i = 0; i < std::min<int>(kMostRewards, rewards.size()); ++i) {
      addChild(make<ItemDropDataBox>(rewards[i], 520 + 95.0 * i, 14, 5));
    }
  }

 private:
  Ref<CBigImages> sheet_;
};

}  // namespace

void FishTujian::open() { make<FishTujian>(); }

FishTujian::FishTujian() : RSprite(true) {
  sheet_ = DialogSheet::open(*this, "assets/images/ui/fishUI/tujian", [this] { showDialog(); });
}

void FishTujian::showDialog() {
  const auto dialog = PAlertPanel::showUIPanel(this, 960, 585, {.open = false});
  dialog->setTitle(sheet_->getBitmap("title"), {0, -15});
  dialog->show();
  addPicture({20, 60}, sheet_, "bg_panel");
  const auto list = addAt<RPageMovePanel<FishTujianBar>>({27, 70}, PageLayout{1, 4, kCell, {906, 445}},
                                                         [sheet = sheet_] { return make<FishTujianBar>(sheet); });
  list->openPageText(true, -6);
  std::vector<FishRow> rows;
  for (auto& fish : getAllTb<FishTb>()) rows.emplace_back(std::move(fish));
  list->setData(std::move(rows));
}
