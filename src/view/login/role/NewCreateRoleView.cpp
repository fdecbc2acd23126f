/*
 * Lets the player pick a face and a name and registers the role with the game server. build() runs
 * once the picture sheet is loaded and makes the faces, the name row and the name source in that
 * order, because the first choice uses all three. Choosing a face shows its figure and, unless the
 * player has typed a name, fetches one that fits its sex. acceptedName_ holds the last name within
 * the limit, and nameEdited_ tells typed names from suggested ones. A successful registration
 * emits kComplete.
 */
#include "view/login/role/NewCreateRoleView.h"

#include <map>

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/loaders/CImageCache.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/login/DeviceId.h"
#include "view/login/role/CreateRoleNameManager.h"

namespace {

constexpr char kFolder[] = "assets/images/game/newCreateRole/";
constexpr uint32_t kTextNameMissing = 14016;
// Also given to the input as its limit in characters. A character can take several bytes, so
// onTyped() checks the bytes as well: five characters of three bytes each pass the first limit but
// make 15 bytes.
constexpr size_t kLongestName = 12;  // In bytes.
constexpr uint32_t kLongestNameText = 1301;

void tellLongest() { SFloatTextEff::getInstance().addNormalFloat(Lan::t(kLongestNameText, kLongestName)); }

// Distances from the window's bottom.
constexpr double kNameRow = 170;
constexpr double kStartButton = 100;
constexpr double kFeet = 85;

constexpr Size kInput{180, 33};
constexpr double kInputInLabel = 96;  // The label's picture also holds the input's well.
constexpr double kFigureEntry = 80;
constexpr double kFigureBob = 5;
constexpr GlowFilter kServerNameGlow{.color = 0x330000, .blurX = 2, .blurY = 2, .strength = 6};

// From the foot point.
const std::map<int, Point> kFigureOffsets = {
    {8080001, {-269, -448}}, {8080002, {-162, -442}}, {8080003, {-196, -441}}, {8080004, {-185, -451}},
    {7700001, {-187, -435}}, {7700002, {-177, -445}}, {7700003, {-197, -456}}, {7700004, {-199, -448}},
};

// Ids other than these two count as sex 0.
int sexOf(int faceId) { return faceId == 8080002 || faceId == 8080004 ? 1 : 0; }

Point facePlace(size_t index, size_t count) {
  const double width = GameManager::stageWidth;
  const double middle = GameManager::stageHeight / 2.0;
  // Up to four faces stand in one row, two at each side. On a stage 1000 wide their x values are
  // 30, 190, 680 and 840.
  if (count <= 4) return {std::array{30.0, 190.0, width - 320, width - 160}.at(index), middle - 240};

  constexpr Point kColumn[] = {{25, 0}, {90, 149}, {90, 303}, {25, 453}};
  const Point place = kColumn[index % 4];
  // Faces 0 to 3 form the left column and 4 to 7 mirror it on the right. On a stage 1000 wide,
  // index 5 takes the second place, {90, 149}, so x = 1000 - 142 - 90 = 768 and y = middle - 151.
  return {index < 4 ? place.x : width - 142 - place.x, middle - 300 + place.y};
}

}  // namespace

NewCreateRoleView::NewCreateRoleView(std::string pid, std::string serverName)
    : RSprite(true), accountId_(std::move(pid)), serverName_(std::move(serverName)) {
  sheet_ = CBigImages::open(*this, concat(kFolder, "1"), [this] { build(); });
}

void NewCreateRoleView::build() {
  const double middle = GameManager::stageWidth / 2.0;
  // Added at once, before the picture has loaded, so that it stays beneath everything added later.
  const auto backdrop = add<RSprite>(true);
  backdrop->add<CImageCache>(concat(kFolder, "bg.jpg"), [picture = backdrop.get()] {
    picture->setSize(GameManager::stageWidth, GameManager::stageHeight);
  });
  // The origin of this layer is the foot point, so a figure at {0, 0} stands in the middle of the
  // window, 85 above its bottom.
  const auto figures = addAt<RSprite>({middle, GameManager::stageHeight - kFeet});

  const auto title = addPicture({}, sheet_, "txt_1");
  title->setX(middle - title->width() / 2);
  addLabel({middle, 65}, serverName_,
           {.color = 0xC0AE78, .size = 18, .align = TextAlign::Center, .outline = kServerNameGlow});

  createFaces(*figures);
  createNameRow();
  const auto start = add<PBmpButton>(sheet_, "startGameBtn000", [this] { registerRole(); });
  start->setPosition(middle - start->width() / 2, GameManager::stageHeight - kStartButton);

  names_ = keep(make<CreateRoleNameManager>());
  // Must come last. Outside the Chinese area this can call choose(0) at once, which needs faces_,
  // input_ and names_ to be set.
  names_->start([this] { choose(0); });
}

void NewCreateRoleView::createFaces(RSprite& figures) {
  const std::vector<int>& ids = ConfigManager::createUserIdList;
  // The position in the id list is also the index in faces_ and the one that choose() gets, so the
  // order must stay the same in all three.
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string stem = concat(ConfigManager::areaLan == kAreaTaiwan ? "tw/" : "", ids[i]);
    const auto box = addAt<RBmpCheckBox>(facePlace(i, ids.size()), sheet_->getBitmapData(stem + "_1"),
                                         sheet_->getBitmapData(stem + "_2"));
    listen(box, RCheckBox::CHANGE_EVENT, [this, i] { choose(i); });

    const auto figure = figures.add<RSprite>();
    // An id without an entry in kFigureOffsets throws here, so a new face needs its foot offset as
    // well as its pictures.
    figure->addAt<CImageCache>(kFigureOffsets.at(ids[i]), concat(kFolder, "role/", ids[i], ".png"));
    figure->setVisible(false);
    faces_.push_back({ids[i], box, figure});
  }
}

void NewCreateRoleView::createNameRow() {
  const auto label = addPicture({}, sheet_, "txt_2");
  label->setPosition((GameManager::stageWidth - label->width()) / 2, GameManager::stageHeight - kNameRow);
  const double rowMiddle = label->bounds().center().y;

  input_ = addAt<TextField>({label->x() + kInputInLabel, rowMiddle - kInput.height / 2},
                            TextFormat{.size = 26, .color = 0x10FEC4, .align = TextAlign::Center});
  FontManager::setTextField(*input_);
  input_->setSize(kInput.width, kInput.height);
  input_->setEditable(true);
  input_->setMaxChars(kLongestName);
  listen(input_, Events::kChange, [this] { onTyped(); });
  // The name stopped at its length without a word: the player learns the limit as he meets it.
  listen(input_, TextField::kRefused, [](DataEvent<TextField::Refusal>& event) {
    if (event.data.tooLong) tellLongest();
  });

  const auto dice = add<PBmpButton>(sheet_, "randomNameBtn000", [this] { suggestName(); });
  dice->setPosition(label->bounds().right(), rowMiddle - dice->height() / 2);
  dice->delayed = 0.5s;
  // Hidden where the area has no name suggestions.
  dice->setVisible(CreateRoleNameManager::canRandom());
}

void NewCreateRoleView::choose(size_t index) {
  const Face& chosen = faces_.at(index);
  faceId_ = chosen.id;
  for (const Face& face : faces_) {
    // Sets every box, not just the new one, so that exactly one stays ticked, even when the player
    // clicks the box that was already chosen.
    face.box->setSelected(&face == &chosen);
    face.figure->setVisible(&face == &chosen);
    // Stops the endless bobbing of the previous figure. The chosen one is stopped too, since
    // choosing it again restarts its entry.
    Tween::kill(face.figure);
  }

  const Ref<RSprite> figure = chosen.figure;
  // The first two figures slide in from the left and the others from the right, 80 from the
  // middle. Setting y to 0 also undoes whatever height the bobbing had reached.
  figure->setPosition(index < 2 ? -kFigureEntry : kFigureEntry, 0);
  figure->setAlpha(0);
  const Action bob = [this, figure] {
    tween(figure, 0.7s, {.y = kFigureBob}, {.ease = Ease::QuadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
  };
  // The bobbing between y = 0 and 5 starts only when the entry is complete.
  tween(figure, 0.5s, {.x = 0, .alpha = 1}, {.onComplete = bob});

  // A typed name survives a change of face; a suggested one is replaced, as the sex may differ.
  if (!nameEdited_) suggestName();
}

void NewCreateRoleView::suggestName() {
  names_->getNpcName(sexOf(faceId_), [this](const std::string& name) {
    // Also becomes the accepted name, so an overlong edit falls back to the suggestion.
    input_->setText(acceptedName_ = name);
    // Cleared after setText(), so that even a change event raised by it cannot leave the
    // suggestion marked as typed.
    nameEdited_ = false;
  });
}

void NewCreateRoleView::onTyped() {
  nameEdited_ = true;
  // An overlong edit is undone as a whole rather than cut, which could split a character of
  // several bytes. If "abc" was accepted and the next edit exceeds 12 bytes, the field returns to
  // "abc".
  if (input_->text().size() > kLongestName) {
    input_->setText(acceptedName_);
    tellLongest();
  }
  acceptedName_ = input_->text();
}

void NewCreateRoleView::registerRole() {
  if (input_->text().empty()) {
    RAlert::show(Lan::t(kTextNameMissing));
    return;
  }
  // Only the completion is guarded, as it emits from this view. The refusal's text goes to the
  // alert and needs nothing from the view.
  const auto onAnswer = [complete = guard([this] { emit(kComplete); })](const Value& content) {
    // A result of 0 means success; any other shows the server's own message and leaves the form
    // open for another try.
    if (content["result"].toInt() == 0) return complete();
    RAlert::forceShow(content["error_msg"].toString());
  };
  PHPServer::getInstance().sendData(
      "UserService.register", {accountId_, input_->text(), faceId_, deviceId()},
      {.success = onAnswer, .error = [](const std::string& message) { RAlert::forceShow(message); }});
}
