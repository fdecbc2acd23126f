/*
 * Shows the player's own page in the alliance: portrait, job and figures on one side, the day's
 * duties on the other. The constructor draws it once from the answer, and PanelMyInfoTaskLists
 * makes a row for each key of today. A salary tap travels as an event from its row up to the
 * panel, which asks the server in claimSalary. The build duty is raised as an event too, while the
 * remaining ones open their screens directly.
 */
#include "view/ui/alliance/allianceInfo/PanelMyInfo.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/SalaryEvent.h"
#include "view/ui/allianceActivity/AllianceActivities.h"

namespace {

constexpr int kSalaryText = 31047;
constexpr double kRowPitch = 95;
constexpr Point kTodoAt{520, 110};
constexpr Size kTodo{360, 380};

struct Duty {
  const char* name;
  const char* title;
};

// The names are the keys of the answer's today object. They also decide in go what a tap does, so
// a new duty needs an entry in both places.
constexpr Duty kDuties[] = {
    {"salary", "myinfo/title_get"}, {"build", "myinfo/title_build"},   {"task", "myinfo/title_task"},
    {"fish", "myinfo/title_fish"},  {"market", "myinfo/title_market"},
};

// Null for an unknown name; its row is still drawn, without a title.
const char* titleOf(const std::string& name) {
  for (const Duty& duty : kDuties) {
    if (name == duty.name) return duty.title;
  }
  return nullptr;
}

// Gives part of a picture's name, so the spelling matters: grade 3 leads to myinfo/bg_npcBlue and,
// in lower case, to myinfo/mask_blue. Grades outside 2 to 4 all take Orange.
const char* frameColour(int grade) {
  switch (grade) {
    case 2: return "Green";
    case 3: return "Blue";
    case 4: return "Purple";
    default: return "Orange";
  }
}

std::string lowered(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, hence the cast to unsigned char.
  for (char& each : text) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
  return text;
}

// One duty of the day: its title, and a go button while it is open or the finished mark once it is done.
class ItemMyInfoTaskList : public RSprite {
 public:
  ItemMyInfoTaskList(Ref<CBigImages> sheet, std::string taskName, int isOpen)
      : RSprite(true), taskName_(std::move(taskName)) {
    graphics().fillRect({0, 0, 320, 100}, 0, 0);
    if (const char* title = titleOf(taskName_)) addPicture({10, 24}, sheet, title);
    addPicture({176, 34}, sheet, "myinfo/img_arrow_right");
    // Three states: 0 or less is done and has no button, 1 can be tapped, and anything above 1
    // shows the button disabled.
    if (isOpen <= 0) {
      addPicture({210, 20}, sheet, "myinfo/finished");
      return;
    }
    const auto button = addAt<PBmpButton>({210, 24}, sheet, "myinfo/btn_go", [this] { go(); });
    button->moveClickNum = Tap::kTravel;
    button->setEnabled(isOpen == 1);
    if (taskName_ == "salary" && isOpen == 1) addAt<CMovieBigImagesTexiao>({200, 16}, "libao")->update(true);
  }

 private:
  void go() {
    // Every queued dialog closes first, this one too; it stays attached while it fades, so the events still carry.
    PAlertObject::manager().clearAll();
    if (taskName_ == "salary") return emit(AllianceEvent::ALLIANCE_GETSALARY);
    if (taskName_ == "build") return emit(AllianceEvent::ALLIANCE_SHOW_BUILDUI);
    if (taskName_ == "task") return AllianceActivities::openTask();
    if (taskName_ == "fish") return Screens::open(GameManager::FISH);
    // A name that matches none of these has only closed the dialogs.
    if (taskName_ == "market") return AllianceActivities::openMarket();
  }

  void emit(const AllianceEvent::Type& type) {
    AllianceEvent event;
    dispatch(type, event);
  }

  std::string taskName_;
};

// The column of the day's duties, in the order of the answer's keys.
class PanelMyInfoTaskLists : public RSprite {
 public:
  explicit PanelMyInfoTaskLists(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {}

  void update(const Value& today) {
    disposeChildren();
    int index = 0;
    for (const std::string& name : today.keys()) {
      // Rows start at 0, 95, 190 and so on. The fifth begins at 380, the full height of the
      // scrolled window, so it is out of view until the column is scrolled.
      addChild(make<ItemMyInfoTaskList>(sheet_, name, today[name].toInt()), {0, index++ * kRowPitch});
    }
  }

 private:
  Ref<CBigImages> sheet_;
};

}  // namespace

std::string PanelMyInfo::openDuties(const Value& today) {
  // Without an object the result is an empty string, which tells the constructor to leave the
  // count line out.
  if (!today.isObject()) return {};
  int open = 0;
  // Only state 1 counts as open. With states 1, 0 and 2 the text reads 1/3, as the total takes in
  // finished and disabled duties alike.
  for (const Value& state : today) open += state.toNumber() == 1 ? 1 : 0;
  return concat("<font color='#B90000'>", open, "</font>/", today.size());
}

PanelMyInfo::PanelMyInfo(const Value& answer) : RSprite(true) {
  const Ref<CBigImages> sheet = AllianceInfoUI::getInstance().bigImages2();
  if (!answer.isObject() || !sheet) return;
  const Value& my = answer["my"];

  addImage({30, 470}, "assets/images/ui/allianceInfo/list2/tips");
  addImage({500, 60}, "assets/images/ui/allianceInfo/bg_right2");
  addAt<PBmpButton>({300, 400}, sheet, "myinfo/btn_upJob", [this] {
    AllianceEvent event;
    dispatch(AllianceEvent::SHOW_UPJOB, event);
  });
  addPicture({250, 70}, sheet, "myinfo/tips_job");
  addLabel({360, 70}, escapeHtml(my["job"].toString()), {.color = 0x530E06, .size = 24});
  const int level = my["user_level"].toInt();
  addLabel({250, 110}, escapeHtml(my["user_name"].toString()),
           {.color = RTools::getTFColor(Stools::getUserColorByLevel(level)), .size = 28, .bold = true});
  const auto lv = addPicture({250, 154}, sheet, "myinfo/LV");
  addAt<CBmpNumEasy>({lv->bounds().right() + 6, 154}, level, 2);
  addPicture({kTodoAt.x + 10, 66}, sheet, "myinfo/tips_leave");
  addPortrait(sheet);

  // The longer Vietnamese words push the honour and contribution labels to the left.
  const bool vietnamese = ConfigManager::areaLan == kAreaVietnam;
  struct Figure {
    const char* label;
    std::string value;
    double x;
    uint32_t color;
  };
  const Figure figures[] = {
      {"myinfo/tips_power", my["power"].toString(), 260, 0xFF6204},
      {"myinfo/tips_honor", RTools::numToWan(my["honor"].toNumber()), vietnamese ? 221.0 : 260.0, 0x530E06},
      {"myinfo/tips_contribute", my["contribute"].toString(), vietnamese ? 208.0 : 260.0, 0x530E06},
      {"myinfo/tips_gongxun", RTools::numToWan(my["gongxun"].toNumber()), 260, 0x530E06},
  };
  double y = 200;
  for (const Figure& figure : figures) {
    addPicture({figure.x, y}, sheet, figure.label);
    // The values stay at x 410 in every language. Only the label moves for Vietnamese, 39 to the
    // left for honour and 52 for contribution.
    addLabel({410, y}, figure.value, {.color = figure.color});
    y += 44;
  }

  const auto rows = make<PanelMyInfoTaskLists>(sheet);
  const Value& today = answer["today"];
  rows->update(today);
  addChild(make<RVScrollBar>(kTodoAt.x, kTodoAt.y, kTodo.width, kTodo.height, rows));
  if (const std::string count = openDuties(today); !count.empty()) {
    addLabel({kTodoAt.x, kTodoAt.y + kTodo.height + 10}, count,
             {.color = 0x530E06, .size = 24, .width = kTodo.width, .align = TextAlign::Center});
  }
  // The event is raised by a row deep inside this panel and arrives by way of its parents.
  on(AllianceEvent::ALLIANCE_GETSALARY, [this] { claimSalary(); });
}

void PanelMyInfo::addPortrait(Ref<CBigImages> sheet) {
  // The frame follows the player's level in UserDataManager, while the colour of the name follows
  // user_level in the answer.
  const std::string colour = frameColour(Stools::getUserColorByLevel(UserDataManager::getInstance().level));
  const Point at{40, 70};
  addPicture(at, sheet, concat("myinfo/bg_npc", colour));
  const auto bust =
      addAt<PSwfBitmap>(at + Point{10, 10}, concat("assets/images/npc/busts/", UserDataManager::getInstance().iconID));
  bust->setScale(0.6);
  // A tall rectangle with a round lower end. Drawn as two fills, so that their overlap is not cut out.
  const auto mask = addAt<Shape>(at + Point{15, 12});
  mask->graphics().beginFill(0).drawRect(0, 0, 100, 110).endFill();
  mask->graphics().beginFill(0).drawCircle(50, 110, 40).endFill();
  // Scaled, the shape is 170 wide and 255 high: 110 for the rectangle plus the circle's radius of
  // 40, times 1.7.
  mask->setScale(1.7);
  bust->setMask(mask);
  // Added last so that the frame lies over the bust.
  addPicture(at, sheet, concat("myinfo/mask_", lowered(colour)));
}

void PanelMyInfo::claimSalary() {
  // The dialog is already closing: what the answer brings must not depend on it.
  PHPServer::getInstance().sendData(
      "AllianceService.getSalary", {playerId()}, {.success = [](const Value& content) {
        // A null answer brings no event, no message and no silver.
        if (content.isNull()) return;
        // Goes out through the shared SalaryEvent and not through this panel's dispatch, as the
        // panel may have left the display by now.
        SalaryEvent::getInstance().emit(SalaryEvent::GET_SALARY);
        SFloatTextEff::getInstance().addHtmlFloat(
            Lan::t(kSalaryText, content["honor"].toString(), content["result"].toString()));
        UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SILVER, content["result"].toNumber());
      }});
}
