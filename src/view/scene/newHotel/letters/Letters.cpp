#include "view/scene/newHotel/letters/Letters.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "view/scene/newHotel/letters/Characters.h"

namespace newHotel {

namespace {

constexpr char kPaper[] = "assets/images/img/letters.swf";
constexpr char kSheet[] = "assets/data/ziku.swf";
constexpr double kTop = 60;
constexpr double kTitleX = 535;
constexpr double kSignatureX = 40;
constexpr double kSignatureBottom = 530;

}  // namespace

Letters::Letters() {
  addImage({0, 0}, kPaper);
  characters_ = keep(make<Characters>(kSheet));
}

std::vector<std::string> Letters::columnCharacters(std::string text) {
  if (const auto at = text.find('\r'); at != std::string::npos) text.erase(at, 1);
  if (const auto at = text.find('\n'); at != std::string::npos) text.erase(at, 1);
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i];
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

Ref<BitmapData> Letters::getLine(std::string text) const {
  const auto characters = columnCharacters(std::move(text));
  const auto column = make<BitmapData>(Characters::kCell, std::max<int>(1, Characters::kCell * characters.size()));
  for (std::size_t k = 0; k < characters.size(); ++k) {
    if (characters[k] == " ") continue;
    characters_->copyChar(characters[k], *column, {0, double(Characters::kCell * k)});
  }
  return column;
}

void Letters::setTxt(const std::string& title, const std::string& body, const std::string& signature) {
  setTitle(title);
  setBadging(signature);
  setZTxt(body, title.empty() ? 0 : 1);
}

void Letters::setTitle(const std::string& text) {
  if (title_) title_->discard();
  title_ = nullptr;
  if (text.empty()) return;
  title_ = add<Bitmap>(getLine(text));
  title_->setPosition(kTitleX, kTop);
}

void Letters::setBadging(const std::string& text) {
  if (signature_) signature_->discard();
  signature_ = nullptr;
  if (text.empty()) return;
  signature_ = add<Bitmap>(getLine(text));
  signature_->setPosition(kSignatureX, kSignatureBottom - signature_->height());
}

void Letters::setZTxt(const std::string& body, int taken) {
  for (const auto& column : body_) column->discard();
  body_.clear();
  if (body.empty()) return;
  int column = taken + 1;
  for (const std::string& piece : split(body, "d")) {
    if (!piece.empty()) {
      body_.push_back(add<Bitmap>(getLine(piece)));
      body_.back()->setPosition(columnX(column), kTop);
    }
    ++column;
  }
}

void Letters::dispose() {
  body_.clear();
  title_ = signature_ = nullptr;
  characters_ = nullptr;
  RSprite::dispose();
}

}  // namespace newHotel
