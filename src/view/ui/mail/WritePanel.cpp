/*
 * Lays out the composer's fields and copies each change straight into the unsent letter, so that
 * the length checks, the counter and the sender read the letter and not the inputs. Lengths are
 * measured by lengthOf for the current language area. The title is checked when its field is left,
 * the body by the running counter, and both once more through tooLong when the letter is sent.
 */
#include "view/ui/mail/WritePanel.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "model/mail/InfoEmailManager.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/PInputText.h"

namespace {

constexpr Rect kRecipientBox{160, 66, 400, 38};
constexpr Rect kTitleBox{160, 130, 751, 38};
constexpr Rect kBodyBox{41, 228, 870, 180};
constexpr double kWellMargin = 6;
constexpr Point kCounter{657, 424};
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;

// The title's limit by language area. The recipient has none: the game's players carry longer names than a limit
// would let through, and it is the server that knows whether a name is a player's.
constexpr int kChineseTitleLimit = 16, kOtherTitleLimit = 20;
constexpr int kBodyLimit = 110;

constexpr uint32_t kTextTitleTooLong = 13024, kTextBodyTooLong = 13025;
constexpr uint32_t kTextExcess = 13019;
constexpr uint32_t kTextRemaining = 13020;

}  // namespace

int WritePanel::lengthOf(const std::string& text, int area) {
  const int units = utf16Length(text);
  if (area == kAreaVietnam) return units;
  // Each UTF-16 unit weighs 2 and each ASCII character gives 1 back; half the sum, rounded up, is
  // the length. Five Latin letters weigh 10 - 5 = 5 and count as 3, while two Chinese characters
  // weigh 4 and count as 2.
  int weight = 2 * units;
  // In UTF-8 the bytes of a longer character are all 0x80 or above, so just ASCII matches. The
  // cast matters where char is signed: those bytes would be negative and pass as ASCII.
  for (const char byte : text) weight -= static_cast<unsigned char>(byte) < 0x80;
  return (weight + 1) / 2;
}

WritePanel::WritePanel(Ref<CBigImages> sheet, Ref<InfoEmailManager> file, bool isGroupMail)
    : RSprite(true), sheet_(std::move(sheet)), file_(std::move(file)), isGroupMail_(isGroupMail) {
  addImage({}, "assets/images/game/writeEmail/bg_panel.png");
  addPicture({38, kRecipientBox.y}, sheet_, "label_to");
  addPicture({38, kTitleBox.y}, sheet_, "label_title");
  addPicture({38, kBodyBox.y - 46}, sheet_, "label_body");
  counterPlate_ = addAt<Bitmap>(kCounter);
  counter_ = addLabel(kCounter + Point(10, 2), "", {.size = 20, .width = 240, .align = TextAlign::Center});

  InfoEmailManager::Letter& letter = file_->msg;
  if (isGroupMail) {
    // The name is moved out of the letter and not merely read, or closing would save it as the
    // recipient of the next ordinary letter.
    addLabel(kRecipientBox.topLeft(), escapeHtml(std::exchange(letter.name, {})), {.color = kInk});
  } else {
    addInput(kRecipientBox, letter.name);
  }
  addTitleInput(kTitleBox, letter.title);

  const auto body = addInput(kBodyBox, letter.desc);
  body->setWH(kBodyBox.width, kBodyBox.height, true);
  listen(body, Events::kChange, [this] { showCounter(); });
  // The stored text went in before the listener was attached, so the first count is drawn by hand.
  showCounter();
}

bool WritePanel::isEmpty() const {
  const InfoEmailManager::Letter& letter = file_->msg;
  return (!isGroupMail_ && letter.name.empty()) || letter.title.empty() || letter.desc.empty();
}

Ref<PInputText> WritePanel::addInput(const Rect& box, std::string& text) {
  const Rect well = box.inflated(kWellMargin);
  add<Shape>()->graphics().beginFill(kInk, 0.14).drawRoundRect(well.x, well.y, well.width, well.height, 12).endFill();
  const auto input = add<PInputText>(box.x, box.y, kInk);
  input->setWH(box.width, box.height);
  input->setText(text);
  // The listener writes through a reference, so the string must outlive the input; it belongs to
  // the letter in file_, which this panel holds. The input is captured by plain reference, so that
  // its own listener does not hold a Ref to it.
  listen(input, Events::kChange, [&text, &input = *input] { text = input.text(); });
  return input;
}

// An over-long title is said so when the field is left, and kept as typed, for the player to shorten.
void WritePanel::addTitleInput(const Rect& box, std::string& text) {
  PInputText& input = *addInput(box, text);
  const auto check = [this] {
    if (!leaving_ && isMoreTitle()) RAlert::show(tooLong());
  };
  listen(input, Keyboard::kFocusOut, check);
  // A restored title may already be too long, so it is checked once on opening too.
  check();
}

void WritePanel::leaveFields() {
  // The flag is up just while the focus goes, to silence the title's focus-out check. That works
  // as long as the event arrives inside setFocus.
  leaving_ = true;
  Stage::get().setFocus(nullptr);
  leaving_ = false;
}

namespace {

int titleLimit() {
  const bool isChinese = ConfigManager::areaLan == kAreaChina || ConfigManager::areaLan == kAreaTaiwan;
  return isChinese ? kChineseTitleLimit : kOtherTitleLimit;
}

}  // namespace

// A title of exactly the limit passes. With 16, 32 Latin letters still fit, and 33 count as (33 +
// 1) / 2 = 17, one too many.
bool WritePanel::isMoreTitle() const { return lengthOf(file_->msg.title, ConfigManager::areaLan) > titleLimit(); }

std::string WritePanel::tooLong() const {
  if (isMoreTitle()) return Lan::t(kTextTitleTooLong, titleLimit());
  if (isMoreDesc()) return Lan::t(kTextBodyTooLong, kBodyLimit);
  return {};
}

int WritePanel::remaining() const { return kBodyLimit - lengthOf(file_->msg.desc, ConfigManager::areaLan); }

void WritePanel::showCounter() {
  counterPlate_->setBitmapData(sheet_->getBitmapData(isMoreDesc() ? "bg_check_2" : "bg_check_1"));
  // The excess is shown as a positive number: a body of length 113 has -3 remaining and reads as 3
  // over. At exactly 110 the counter shows 0 remaining on the ordinary plate.
  counter_->setHtml(isMoreDesc() ? Lan::t(kTextExcess, -remaining()) : Lan::t(kTextRemaining, remaining()));
}
