/*
 * Lays out a card for each disciple of npcOtherList and hands the tapped one to the handler that
 * the opener gave. The cards are made once, in the constructor, from gemAddData(), so the tab must
 * be shown and its disciples grouped before open is called. A tap runs pick, which closes the
 * panel first and calls the handler after; the callback given to the frame only disposes, so the
 * handler is not called then.
 */
#include "view/ui/gem/add/GemNpcListPanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"
#include "ui/scroll/CardPress.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemOverlay.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/add/GemAddPanel.h"
#include "view/ui/gem/add/InfoGemAddManager.h"

namespace {

constexpr uint32_t kTextWorn = 23039;
constexpr uint32_t kTextHoldsGems = 23040;
constexpr Point kTitle{40, 30};
constexpr Point kList{65, 110};
constexpr Size kListSize{830, 500};
constexpr Size kRow{410, 116};

// One disciple: frame, head, level, name, and ticks for what he wears.
class GemNpcListBar : public RSprite {
 public:
  explicit GemNpcListBar(Ref<InfoGemNpc> info) : RSprite(true), info(std::move(info)) {
    const auto& sheet = gemSheet();
    // The parameter of the same name has been moved from by now, so the member is read through
    // this.
    const InfoGemNpc& npc = *this->info;
    addPicture({0, 0}, sheet, "npc/bg_bar_1");
    addPicture({12, 12}, sheet, concat("npc/bg_", npc.colors));
    const auto head = addAt<CImageCache>({15, 15}, concat("assets/images/icon/npc_icons/", npc.icon_id, ".png"));
    head->setWidth(80);
    head->setHeight(80);
    addPicture({15, 15}, sheet, concat("npc/mask_", npc.colors));
    addPicture({112, 16}, sheet, "npc/lv");
    addAt<CBmpNumEasy>({146, 16}, npc.level);
    addLabel({112, 44}, npc.user_npc_name, {.color = RTools::getTipsTFColor(npc.colors), .size = 22});
    double y = 76;
    if (npc.zhuangbei_num > 0) {
      addPicture({112, y}, sheet, "npc/img_dui");
      addLabel({140, y}, Lan::t(kTextWorn, npc.zhuangbei_num), {.color = 0x530E06, .size = 18});
    }
    if (npc.has_gem) {
      addPicture({262, y}, sheet, "npc/img_dui");
      addLabel({290, y}, Lan::t(kTextHoldsGems), {.color = 0x530E06, .size = 18});
    }
  }

  const Ref<InfoGemNpc> info;
};

}  // namespace

void GemNpcListPanel::open(PickHandler onPick) { GemUI::getInstance().add<GemNpcListPanel>(std::move(onPick)); }

GemNpcListPanel::GemNpcListPanel(PickHandler onPick) : RSprite(true), onPick_(std::move(onPick)) {
  GemOverlay::frame(*this, 0.8, [this] { dispose(); });
  addPicture(kTitle, gemSheet(), "npc/title");
  const auto rows = make<RSprite>(true);
  const auto& others = gemAddData().infoPanel->npcOtherList;
  for (int index = 0; index < std::ssize(others); ++index) {
    // Even indexes stand on the left and odd ones on the right: index 3 comes to x 410, y 116.
    const auto row = rows->addAt<GemNpcListBar>({kRow.width * (index % 2), kRow.height * (index / 2)}, others[index]);
    bindCardPress(*row, {}, [this, npc = others[index]] { pick(npc); }, Axis::vertical());
  }
  const auto scroller = addAt<SVSimpleScroll>(kList, kListSize.width, kListSize.height, rows, 0, true);
  // The number of lines is rounded up, so 5 disciples take 3 lines, 348 high, and an empty list
  // takes 0.
  scroller->updateContentHeight(kRow.height * ((std::ssize(others) + 1) / 2), SVSimpleScroll::kStart, false);
}

void GemNpcListPanel::pick(Ref<InfoGemNpc> npc) {
  // Disposing can release this panel and onPick_ with it, so the handler is copied first and no
  // member is used after dispose.
  const PickHandler onPick = onPick_;
  dispose();
  onPick(std::move(npc));
}
