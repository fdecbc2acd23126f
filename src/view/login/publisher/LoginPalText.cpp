/*
 * Draws one labelled input, with its texts, length limit and masking taken from a table by field
 * type. The placeholder and the input share one spot: focus hides the placeholder, and setText()
 * shows or hides it according to the new text. The hint line below can be replaced later through
 * setTips().
 */
#include "view/login/publisher/LoginPalText.h"

#include "core/ColorManager.h"
#include "core/FontManager.h"
#include "core/Lan.h"
#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

// One row describes one field type. The type's number is the index, so a new type needs a row at
// the same position.
struct Kind {
  const char* label;
  uint32_t placeholder;
  uint32_t hint;  // 0 for none.
  int limit;
  bool masked;
};

// In the order of LoginPalText::Type.
constexpr Kind kKinds[] = {
    {"txt_user", 1173, 0, 50, false},         {"txt_pw", 1174, 0, 20, true},
    {"txt_user", 1175, 1176, 50, false},      {"txt_input_pw", 1177, 1178, 20, true},
    {"txt_confirm_pw", 1179, 1180, 20, true},
};

constexpr char kFolder[] = "assets/images/game/loginPal/";
constexpr Point kWell{160, 0};
// Within the control: the input starts 12 to the right of the well's left edge, 172 against 160.
constexpr Rect kInput{172, 7, 355, 40};
constexpr Point kHint{90, 56};

}  // namespace

LoginPalText::LoginPalText(Type type) : RSprite(true) {
  const Kind& kind = kKinds[static_cast<int>(type)];
  addImage({}, concat(kFolder, kind.label, ".swf"));
  addImage(kWell, concat(kFolder, "bg_txt.swf"));
  // Added before the input, so it lies beneath it.
  placeholder_ = addLabel(kInput.topLeft(), Lan::t(kind.placeholder), {.color = 0x5E4435, .size = 32});

  input_ = addAt<TextField>(kInput.topLeft(), TextFormat{.size = 32, .color = ColorManager::TXT_COLOR_WHITE});
  FontManager::setTextField(*input_);
  input_->setSize(kInput.width, kInput.height);
  input_->setEditable(true);
  input_->setMaxChars(kind.limit);
  input_->setPassword(kind.masked);
  listen(input_, Keyboard::kFocusIn, [this] { placeholder_->setVisible(false); });

  // Made even when the type has no hint, because setTips() may fill it later, as the login form
  // does for the account.
  hint_ = addLabel(kHint, kind.hint ? Lan::t(kind.hint) : "",
                   {.color = 0xDBA250, .size = 20, .width = 450, .align = TextAlign::Right});
}

const std::string& LoginPalText::text() const { return input_->text(); }

void LoginPalText::setText(const std::string& text) {
  input_->setText(text);
  placeholder_->setVisible(text.empty());
}

// The text is read as HTML, so plain data must be escaped by the caller.
void LoginPalText::setTips(const std::string& html) { hint_->setHtml(html); }
