#include "sdk/desktop/KitDialog.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/loaders/PBitmapLoader.h"

namespace {

constexpr double kWidth = 560;
constexpr double kMargin = 32;
constexpr double kInner = kWidth - 2 * kMargin;
constexpr double kGap = 16;
constexpr double kCaptionWidth = 150;
constexpr double kFieldHeight = 40;
constexpr Size kButton{150, 50};
constexpr uint32_t kPaper = 0xF7F1E3;
constexpr uint32_t kInk = 0x33281E;
constexpr uint32_t kRule = 0xB49974;
constexpr uint32_t kStressed = 0x9E2B20;
constexpr uint32_t kQuiet = 0x6F6252;

}  // namespace

KitDialog::KitDialog() : RSprite(true) {
  setMatrix(Stage::get().designMatrix());
  graphics().fillRect({0, 0, GameManager::stageWidth + 1, GameManager::stageHeight + 1}, 0x000000, 0.6);
  if (GameManager::game) return;
  // Before the first login there is only a black screen to lie on.
  add<PBitmapLoader>(GameManager::gameLoadAssets + "bg.jpg", 0, 0, true, [](PBitmapLoader& backdrop) {
    backdrop.setSize(GameManager::stageWidth, GameManager::stageHeight);
  });
}

Ref<KitDialog> KitDialog::open(const std::string& title, const std::string& text, const std::vector<Button>& buttons,
                               const std::vector<Field>& fields) {
  const Ref<KitDialog> dialog = Stage::get().add<KitDialog>();
  const Ref<RSprite> card = dialog->add<RSprite>(true);
  double y = kMargin;
  y += card->addLabel({kMargin, y}, escapeHtml(title), {.color = kStressed, .size = 28, .bold = true})->height() + kGap;
  y += card->addLabel({kMargin, y}, escapeHtml(text), {.color = kInk, .size = 20, .width = kInner, .wrap = true})
           ->height();
  for (const Field& field : fields) y = dialog->addField(*card, field, y + kGap);
  dialog->addButtons(*card, buttons, y + kMargin);
  if (!buttons.empty()) y += kMargin + kButton.height;

  card->graphics().lineStyle(2, kRule).beginFill(kPaper).drawRoundRect(0, 0, kWidth, y + kMargin, 20).endFill();
  card->centerOn(StageArea::middle());
  if (!fields.empty()) Stage::get().setFocus(dialog->inputs_.front());
  return dialog;
}

double KitDialog::addField(RSprite& card, const Field& field, double y) {
  const auto caption = card.addLabel({kMargin, y + 5}, escapeHtml(field.caption), {.color = kQuiet, .size = 20});
  const auto input = card.addAt<TextField>({kMargin + kCaptionWidth, y}, TextFormat{.size = 22, .color = kInk});
  input->setSize(kInner - kCaptionWidth, kFieldHeight);
  input->setVerticalAlign(VerticalAlign::Center);
  input->setBackground(0xFFFFFF);
  input->setBorder(kRule);
  input->setEditable(true);
  input->setPassword(field.secret);
  caption->setMouseEnabled(true);
  listen(caption, Mouse::kClick, [input] { Stage::get().setFocus(input); });
  // A tap on the caption puts the caret in its field: while it is there already, the caption takes none.
  listen(input, Keyboard::kFocusIn, [caption] { caption->setMouseEnabled(false, InputOff::kChosen); });
  listen(input, Keyboard::kFocusOut, [caption] { caption->setMouseEnabled(true); });
  inputs_.push_back(input);
  return y + kFieldHeight;
}

void KitDialog::addButtons(RSprite& card, const std::vector<Button>& buttons, double y) {
  double x = kWidth - kMargin + kGap - (kButton.width + kGap) * static_cast<double>(buttons.size());
  for (const Button& button : buttons) {
    const Ref<RSprite> face = card.addAt<RSprite>({x, y}, true);
    face->graphics()
        .beginFill(&button == &buttons.back() ? kStressed : kQuiet)
        .drawRoundRect(0, 0, kButton.width, kButton.height, 12)
        .endFill();
    face->addLabel({}, escapeHtml(button.caption), {.size = 22})->centerOn({kButton.width / 2, kButton.height / 2});
    listen(face, Mouse::kClick, [this, action = button.action] {
      Stage::get().setFocus(nullptr);
      discard();
      if (action) action();
    });
    x += kButton.width + kGap;
  }
}
