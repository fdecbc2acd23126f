#include "ui/alert/RAlert.h"

#include <cctype>

#include "core/Lan.h"
#include "platform/data/Numbers.h"
#include "platform/display/Graphics.h"
#include "ui/alert/AlertNoTipsManager.h"
#include "ui/checkBox/PSwfLoaderCheckBox.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"

namespace {

constexpr uint32_t kDoNotRemindText = 1048;
constexpr uint32_t kTapAnywhereText = 1049;
constexpr uint32_t kCostsText = 1050;
constexpr uint32_t kSpendText = 1051;

constexpr char kNoticeTitle[] = "assets/images/img/title_tishi.png";
constexpr char kGoldTitle[] = "assets/images/img/title_use_gold.png";
constexpr char kGoldPanel[] = "assets/images/img/bg_buy.png";
constexpr char kGoldIcon[] = "assets/images/img/icon_gold_small.png";

constexpr LabelStyle kInk{.color = 0x530E06};
constexpr int kMessageWidth = 530;
constexpr int kConfirmWidth = 570;
constexpr int kRoomForButtons = 120;
constexpr int kGoldWidth = 600;
constexpr int kGoldHeight = 320;
constexpr Point kGoldPanelAt{0, 60};
constexpr double kGoldSideRoom = 30;  // Each side of a gold question, clear of the panel's frame.
constexpr double kPriceLineHeight = 40;
constexpr double kAfterPriceGap = 6;  // The text after a price does not start with a space in every language.

using Answer = AlertNoTipsManager::Answer;
using Factory = Ref<PAlertPanel> (*)(Ref<DisplayObject>, int, int, AlertOptions);

void run(const Action& action) {
  if (action) action();
}

double bottomOf(const DisplayObject& object) { return object.y() + object.height(); }

void centerIn(DisplayObject& object, double width) { object.setX(toInt((width - object.width()) / 2)); }

Ref<TextField> addMessage(RSprite& content, Point at, const std::string& html, double width, bool centered) {
  return content.addLabel(at, centered ? "<p align='center'>" + html + "</p>" : html,
                          {.color = kInk.color, .width = width, .wrap = true});
}

struct RemindBox {
  bool ticked() const { return box && box->selected(); }

  Ref<RCheckBox> box;
  double bottom = 0;
};

// The tick box and its label, side by side and centred together on a dialog of `width`: the label's length differs
// from language to language, so a box at a fixed place stood off the middle under a longer one.
RemindBox addRemindBox(RSprite& content, double y, double width) {
  constexpr double kBoxRoom = 30;  // The box's picture and the gap before its label.
  const auto area = content.addAt<RSprite>({0, y}, true);
  const auto label = area->addLabel({}, Lan::t(kDoNotRemindText), {.color = 0xB90000});
  area->graphics().fillRect({-50, -15, 150, 55}, 0, 0);
  const double left = toInt((width - kBoxRoom - label->width()) / 2);
  area->setX(left + kBoxRoom);
  const auto box = content.addAt<PSwfLoaderCheckBox>({left, y});
  box->setClickObject(area);
  return {box, y + label->height()};
}

// A line of a gold question in the ink of the dialog, fitted to `room` by the common rule: set smaller down to the
// readable size, then cut, with the whole question in a tip. Its container takes input, so that the tip opens.
LabelStyle questionIn(double room) { return {.color = kInk.color, .size = kInk.size, .width = room}; }

// The word, the gold icon, the amount and the text after it, side by side on one line within a dialog of `width`: the
// text after the amount keeps to what the panel's frame leaves of the line.
// A question of its own after the price ("Buy this item?") stands on the line below it, each line centred: run on, it
// read "Spend 300 Buy this item?". What goes on with the price ("to invite this guard?") stays on its line.
bool isSentence(const std::string& text) { return !text.empty() && std::isupper(static_cast<unsigned char>(text[0])); }

// Gives how much lower than one line the price and its words reach.
double addPrice(RSprite& row, double y, uint32_t word, int gold, const std::string& after, int width) {
  const auto spend = row.addLabel({0, y}, Lan::t(word), kInk);
  const double iconX = spend->width();
  const auto icon = row.addImage({iconX, y - 3}, kGoldIcon);
  const auto digits = row.addAt<CBmpNumEasy>({iconX + 40, y}, gold);
  const double priceEnd = digits->x() + digits->width();
  if (!isSentence(after)) {
    const double afterX = priceEnd + kAfterPriceGap;
    row.addLabel({afterX, y}, after, questionIn(width - 2 * kGoldSideRoom - afterX));
    return 0;
  }
  const auto question = row.addLabel({0, y + kPriceLineHeight}, after, questionIn(width - 2 * kGoldSideRoom));
  const double widest = std::max(priceEnd, question->width());
  for (const auto& part : {Ref<DisplayObject>(spend), Ref<DisplayObject>(icon), Ref<DisplayObject>(digits)})
    part->setX(part->x() + (widest - priceEnd) / 2);
  question->setX((widest - question->width()) / 2);
  return kPriceLineHeight;
}

std::function<void(const std::string& words)>& rememberedQuestionObserver() {
  static std::function<void(const std::string& words)> observer;
  return observer;
}

// The player said yes to this question once, with the box ticked: he is not asked again, and its words hold as though
// he had read them.
bool repeatRememberedAnswer(const std::string& message, const ConfirmOptions& options) {
  const auto answer = AlertNoTipsManager::me().getKey(options.key);
  if (answer == Answer::TYPE_OK && rememberedQuestionObserver()) rememberedQuestionObserver()(message);
  if (answer == Answer::TYPE_OK) run(options.onOk);
  if (answer == Answer::TYPE_CANCEL) run(options.onCancel);
  if (answer == Answer::TYPE_CLOSE) run(options.onClose);
  return answer.has_value();
}

Ref<PAlertPanel> ask(Factory open, const std::string& message, const ConfirmOptions& options) {
  if (repeatRememberedAnswer(message, options)) return nullptr;
  const auto content = make<RSprite>(true);
  const auto field = addMessage(*content, {20, 90}, message, kMessageWidth, options.centered);
  field->setMouseEnabled(options.selectable);
  const RemindBox remind = options.key.empty() ? RemindBox{.bottom = bottomOf(*field)}
                                               : addRemindBox(*content, bottomOf(*field) + 20, kConfirmWidth);
  const auto answerWith = [&](Answer answer, const Action& handler) {
    return [remind, key = options.key, answer, handler] {
      if (remind.ticked()) AlertNoTipsManager::me().setKey(key, answer);
      run(handler);
    };
  };
  const auto dialog = open(content, kConfirmWidth, toInt(remind.bottom) + kRoomForButtons,
                           {.title = kNoticeTitle,
                            .ok = true,
                            .onOk = answerWith(Answer::TYPE_OK, options.onOk),
                            .cancel = options.cancel,
                            .onCancel = answerWith(Answer::TYPE_CANCEL, options.onCancel),
                            .close = options.close,
                            .onClose = answerWith(Answer::TYPE_CLOSE, options.onClose)});
  if (options.closeOnTap) dialog->closeOnNextTap();
  return dialog;
}

AlertOptions goldFrame(const std::string& title, Action onOk, const Action& onCancel, bool untitled = false) {
  return {.title = untitled        ? std::string()
                   : title.empty() ? kGoldTitle
                                   : title,
          .ok = true,
          .onOk = std::move(onOk),
          .cancel = true,
          .onCancel = onCancel,
          .onClose = onCancel};
}

std::function<void(int gold)>& rememberedGoldObserver() {
  static std::function<void(int gold)> observer;
  return observer;
}

}  // namespace

namespace RAlert {

Ref<PAlertPanel> show(const std::string& message, ConfirmOptions options) {
  return ask(PAlertPanel::showTipsPanel, message, options);
}

Ref<PAlertPanel> show(const std::string& message, Action onOk) { return show(message, {.onOk = std::move(onOk)}); }

Ref<PAlertPanel> confirm(const std::string& message, Action onOk, Action onCancel) {
  return show(message, {.onOk = std::move(onOk), .cancel = true, .onCancel = std::move(onCancel)});
}

Ref<PAlertPanel> forceShow(const std::string& message, ConfirmOptions options) {
  return ask(PAlertPanel::showForcePanel, message, options);
}

Ref<PAlertPanel> forceShow(const std::string& message, Action onOk) {
  return forceShow(message, {.onOk = std::move(onOk)});
}

Ref<PAlertPanel> showMsgTip(const std::string& message, bool closeOnTap) {
  constexpr int kWidth = 550;
  const auto content = make<RSprite>();
  const auto field = addMessage(*content, {10, 90}, message, kMessageWidth, true);
  const auto footer = content->addLabel({0, bottomOf(*field) + 40}, Lan::t(kTapAnywhereText), kInk);
  centerIn(*footer, kWidth);
  const auto dialog = PAlertPanel::showTipsPanel(content, kWidth, toInt(bottomOf(*footer)) + 20,
                                                 {.title = kNoticeTitle, .close = false});
  if (closeOnTap) dialog->closeOnNextTap();
  return dialog;
}

Ref<PAlertPanel> showInfo(const std::string& message, int width, bool centered) {
  constexpr int kMargin = 60;
  const auto content = make<RSprite>(true);
  const auto field = addMessage(*content, {10, kMargin}, message, width - 20, centered);
  return PAlertPanel::showForcePanel(content, width, toInt(field->textHeight()) + 2 * kMargin, {.close = false});
}

Ref<PAlertPanel> showRemindPanel(const std::string& message) {
  const auto content = make<RSprite>(true);
  const auto field =
      content->addLabel({50, 60}, message, {.color = kInk.color, .size = 26, .bold = true, .width = 500, .wrap = true});
  const Point buttonAt{250, field->textHeight() + 70};
  constexpr int kRoomBelowText = 70;  // The button, as far as it counts for the content's height, and the margin.
  const auto dialog = PAlertPanel::showSimplePanel("RemindPanel", content, 600, toInt(buttonAt.y) + kRoomBelowText);
  content->addAt<PSwfLoaderButton>(buttonAt, StatePaths::numbered("assets/images/button/btn_know"),
                                   [dialog = dialog.get()] { dialog->close(); });
  dialog->addImage({170, -35}, kNoticeTitle);
  dialog->autoShow();
  return dialog;
}

Ref<PAlertPanel> showGold(const std::string& message, int gold, Action onOk, const std::string& key,
                          GoldOptions options) {
  if (!key.empty() && AlertNoTipsManager::me().getKey(key) == Answer::TYPE_OK) {
    // The player agreed to this cost once, with the box ticked; he is not asked again.
    if (rememberedGoldObserver()) rememberedGoldObserver()(gold);
    run(onOk);
    return nullptr;
  }
  const auto content = make<RSprite>(true);
  const auto panel = content->addImage(kGoldPanelAt, kGoldPanel);
  double rowY = 95;
  double frontHeight = 0;
  double lift = 0;
  Ref<TextField> front;
  if (!options.frontLine.empty()) {
    if (options.frontLineBelow) lift = 50;
    // As many lines as it takes, within the panel's frame: a long line ran past both sides of the dialog.
    front = addMessage(*content, {kGoldSideRoom, (options.frontLineBelow ? 170 : 95) - lift}, options.frontLine,
                       kGoldWidth - 2 * kGoldSideRoom, true);
    frontHeight = front->height();
    panel->setScaleY((110 + frontHeight) / 100);
    rowY = frontHeight + 105 - lift;
  }
  const auto row = content->addAt<RSprite>(Point{0, rowY}, true);
  const double below = addPrice(*row, 0, kSpendText, gold, message, kGoldWidth);
  if (below > 0) panel->setScaleY(panel->scaleY() + below / 100);
  // A front line set below the price makes way for the question's own line.
  if (below > 0 && front && options.frontLineBelow) front->setY(front->y() + below);
  centerIn(*row, kGoldWidth);
  const RemindBox remind = key.empty() ? RemindBox() : addRemindBox(*content, bottomOf(*row) + 40, kGoldWidth);

  const auto accept = [remind, key, onOk = std::move(onOk)] {
    if (remind.ticked()) AlertNoTipsManager::me().setKey(key, Answer::TYPE_OK);
    run(onOk);
  };
  const auto dialog = PAlertPanel::showTipsPanel(content, kGoldWidth, kGoldHeight + toInt(frontHeight + below),
                                                 goldFrame(options.title, accept, options.onCancel, options.untitled));
  if (options.titlePicture) dialog->setTitle(options.titlePicture);
  return dialog;
}

void observeRememberedGold(std::function<void(int gold)> observer) { rememberedGoldObserver() = std::move(observer); }

void observeRememberedQuestion(std::function<void(const std::string& words)> observer) {
  rememberedQuestionObserver() = std::move(observer);
}

void clearGoldKey(const std::string& key) { AlertNoTipsManager::me().forgetKey(key); }

void forgetRememberedAnswers() { AlertNoTipsManager::me().clear(); }

Ref<PAlertPanel> showGoldNew(const std::string& title, const std::string& firstLine, const std::string& afterAmount,
                             int gold, Action onOk, Action onCancel, int width) {
  const auto content = make<RSprite>(true);
  content->addImage(kGoldPanelAt, kGoldPanel);
  const auto rows = content->addAt<RSprite>(Point{0, 75}, true);
  // A long question keeps within the panel's frame, which it ran past on both sides.
  rows->addLabel({}, firstLine, questionIn(width - 2 * kGoldSideRoom));
  addPrice(*rows, 40, kCostsText, gold, afterAmount, width);
  centerIn(*rows, width);
  return PAlertPanel::showTipsPanel(content, width, 260, goldFrame(title, std::move(onOk), onCancel));
}

void floatMsg(const std::string& message, uint32_t color) {
  SFloatTextEff::getInstance().addNormalFloat(message, SFloatTextEff::kSize, color);
}

void floatMsgArray(const std::vector<std::string>& messages, uint32_t color) {
  for (const std::string& message : messages) floatMsg(message, color);
}

std::string spentText(long long count, const std::string& what) {
  constexpr uint32_t kSpentText = 3053;
  return Lan::t(kSpentText, count, what);
}

}  // namespace RAlert
