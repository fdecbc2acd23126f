/*
 * Builds the whole dialog in its constructor from one answer: `members` becomes typed rows sorted
 * by job, and `data` fills the left panel. The first sorted row also supplies the leader's line,
 * which must be drawn before the rows are moved into the paged list. The button at the foot raises
 * no event of its own: it calls back into the list row that opened the dialog, held weakly because
 * that row can be gone first.
 */
#include "view/ui/alliance/PanelMemberList.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/alliance/ItemAllianceList.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr int kNoJobText = 31018;
constexpr Point kListAt{400, 96};
constexpr Size kCell{514, 79};
constexpr double kLeftX = 40;
constexpr double kValueX = 170;
constexpr double kValueRoom = 190;  // As far as the left panel's inner edge, where the alliance's name ends too.

struct MemberRow {
  explicit MemberRow(const Value& row)
      : uid(row["uid"].toInt()),
        zm_name(row["zm_name"].toString()),
        level(row["level"].toInt()),
        job_id(row["job_id"].toInt()),
        job(row["job"].toString()),
        contribute(row["contribute"].toInt()) {}

  // Rows are the same member when the uid matches, whatever else has changed in them.
  bool operator==(const MemberRow& other) const { return uid == other.uid; }

  int uid;
  std::string zm_name;
  int level;
  int job_id;
  std::string job;
  int contribute;
};

// The list rows and the leader's line both take their ink from here, so a player has one colour in
// both places.
uint32_t gradeColor(int level) { return RTools::getTFColor(Stools::getUserColorByLevel(level)); }

class itemMemberList : public BasicPageRender<MemberRow> {
 public:
  explicit itemMemberList(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

 protected:
  void render() override {
    disposeChildren();
    const MemberRow& row = data();
    addPicture({}, sheet_, "bg_itemMemberList")->setSize(kCell.width - 4, kCell.height - 4);
    const auto name = addLabel({16, 22}, concat("<u>", escapeHtml(row.zm_name), "</u>"),
                               {.color = gradeColor(row.level), .size = 24, .width = 150});
    name->setMouseEnabled(true);
    // The handler keeps its own copy of the uid, since `row` is only a reference to the data the
    // page holds at this moment.
    bindCardPress(*name, {}, [uid = row.uid] { ShowPlayerMsg::open(uid); });
    addAt<CBmpNumEasy>({178, 24}, row.level, 2);
    const std::string job = row.job.empty() ? Lan::t(kNoJobText) : escapeHtml(row.job);
    addLabel({240, 22}, job, {.color = 0x530E06, .size = 24, .width = 120, .align = TextAlign::Center});
    addLabel({370, 20}, concat(row.contribute),
             {.color = 0xB90000, .size = 26, .width = 130, .align = TextAlign::Center});
  }

 private:
  Ref<CBigImages> sheet_;
};

}  // namespace

PanelMemberList::PanelMemberList(Ref<CBigImages> sheet, const Value& answer, Weak<ItemAllianceList> row)
    : RSprite(true) {
  if (!sheet || !answer.isObject()) return;
  std::vector<MemberRow> members(answer["members"].begin(), answer["members"].end());
  // Lower job ids rank higher (1 leader, 2 deputy, 10 member), and a stable sort keeps the
  // answer's order among equals: ids 10, 1, 10, 2 become 1, 2, 10, 10 with the two tens as they
  // came.
  std::ranges::stable_sort(members, {}, &MemberRow::job_id);
  const Value& data = answer["data"];

  addImage({20, 20}, "assets/images/ui/alliance/list/bg_left");
  addImage({380, 20}, "assets/images/ui/alliance/list/bg");
  addPicture({kLeftX - 10, 40}, sheet, "viewalliance/navi_left");
  addLabel({kLeftX, 90}, escapeHtml(data["name"].toString()),
           {.color = 0x121212, .size = 30, .bold = true, .width = 320, .align = TextAlign::Center});
  const int rank = data["rank"].toInt();
  // Ranks 1 to 3 have a picture, so rank 2 draws "num_2"; 0 or 4 and beyond are written as a
  // number.
  if (rank >= 1 && rank <= 3) {
    addPicture({kValueX, 140}, sheet, concat("num_", rank));
  } else {
    addLabel({kValueX, 140}, concat(rank), {.color = 0xFF6204, .size = 32, .bold = true});
  }
  addAt<CBmpNumEasy>({kValueX, 190}, data["level"].toInt(), 2);
  // front() needs at least one member, so an empty list simply leaves the leader's line out.
  if (!members.empty()) {
    addLabel({kValueX, 226}, escapeHtml(members.front().zm_name),
             {.color = gradeColor(members.front().level), .size = 24, .bold = true, .width = kValueRoom});
  }
  addLabel({kValueX, 262}, concat(data["silver"].toInt64()), {.color = 0x530E06, .size = 24});
  addLabel({kValueX, 298}, concat(data["member_num"].toInt()), {.color = 0x530E06, .size = 24});
  addPicture({kLeftX - 10, 340}, sheet, "viewalliance/bg_notice");
  addLabel({kLeftX - 6, 350}, escapeHtml(data["affiche_in"].toString()),
           {.color = 0xFFEA00, .size = 24, .width = 370, .wrap = true});
  addPicture({400, 40}, sheet, "viewalliance/tips_info");
  addImage({400, 480}, "assets/images/ui/alliance/list/tips_list");

  const auto list = addAt<RPageMovePanel<itemMemberList>>(kListAt, PageLayout{1, 5, kCell, {kCell.width, 380}},
                                                          [sheet] { return make<itemMemberList>(sheet); });
  // On the dark strip under the list, so in a light ink.
  list->openPageText(true, -6);
  list->txtPage()->setColor(ColorManager::TXT_COLOR_WHITE);
  // This hands the rows over, so nothing after it may read `members`.
  list->setData(std::move(members));

  if (UserDataManager::getInstance().alliance > 0 || !row) return;
  // Read once and captured, so that a press does what the picture shows even if the row's state
  // has changed since.
  const bool applies = row->isApply();
  addAt<PBmpButton>({120, 500}, sheet, applies ? "viewalliance/btn_apply" : "viewalliance/btn_cancel", [row, applies] {
    // The row may have been destroyed between the opening of the dialog and the press.
    if (!row) return;
    applies ? row->applyHandler() : row->cancelHandler();
  });
}
