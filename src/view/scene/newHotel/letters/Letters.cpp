#include "view/scene/newHotel/letters/Letters.h"

#include "core/rtools/Format.h"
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
// Rows start at the paper's left margin and end short of the close button over its corner.
constexpr double kRowLeft = 45;
constexpr double kRowRight = 560;
constexpr int kLetterGap = 3;
constexpr int kBlank = 14;
constexpr double kBelowTitle = 12;  // The body's rows stand a little apart from a title above them.

// Letters of an alphabet are read along a line; characters that stand in columns keep them.
bool inRows(const std::string& text) { return !RTools::standsInColumns(text); }

// A row wider than the paper's room is drawn smaller to keep within it.
void fitRow(Bitmap& row) {
  if (row.width() > kRowRight - kRowLeft) row.setScale((kRowRight - kRowLeft) / row.width());
}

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

Ref<BitmapData> Letters::getRow(std::string text) const {
  const auto characters = columnCharacters(std::move(text));
  std::vector<Characters::Ink> inks;
  int width = 0;
  for (const std::string& character : characters) {
    inks.push_back(character == " " ? Characters::Ink{} : characters_->inkOf(character));
    width += character == " " ? kBlank : inks.back().width + kLetterGap;
  }
  const auto row = make<BitmapData>(std::max(1, width - kLetterGap), Characters::kCell);
  int x = 0;
  for (std::size_t k = 0; k < characters.size(); ++k) {
    if (characters[k] == " ") {
      x += kBlank;
      continue;
    }
    characters_->copyInk(characters[k], *row, {double(x), 0});
    x += inks[k].width + kLetterGap;
  }
  // Read as a line of text, it is named after it, as a picture of a text is.
  row->setSource("text:" + escapeHtml(join(characters, "")));
  return row;
}

Ref<Bitmap> Letters::addPart(const std::string& text, int column, double rowShift) {
  if (!inRows(text)) return add<Bitmap>(getLine(text));
  const auto row = add<Bitmap>(getRow(text));
  fitRow(*row);
  row->setPosition(kRowLeft, rowY(column) + rowShift);
  return row;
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
  title_ = addPart(text, 1);
  if (!inRows(text)) title_->setPosition(kTitleX, kTop);
}

void Letters::setBadging(const std::string& text) {
  if (signature_) signature_->discard();
  signature_ = nullptr;
  if (text.empty()) return;
  signature_ = addPart(text, 1);
  // At the foot: in the last column on the left, or at the end of the last row on the right.
  signature_->setPosition(inRows(text) ? kRowRight - signature_->width() : kSignatureX,
                          kSignatureBottom - signature_->height());
}

void Letters::setZTxt(const std::string& body, int taken) {
  for (const auto& column : body_) column->discard();
  body_.clear();
  if (body.empty()) return;
  int column = taken + 1;
  for (const std::string& piece : split(body, "d")) {
    if (!piece.empty()) {
      body_.push_back(addPart(piece, column, taken > 0 ? kBelowTitle : 0));
      if (!inRows(piece)) body_.back()->setPosition(columnX(column), kTop);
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
