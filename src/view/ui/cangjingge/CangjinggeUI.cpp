/*
 * Runs the pavilion as a host for one inner panel at a time. Showing it stores the request and
 * loads the sheet; once the sheet is there, the title is built and the stored request decides
 * which panel opens. Every change of panel closes the old one before the new one is shown, and the
 * type and panel pointer kept here say what is on screen. Disposal empties that state, because the
 * host is a singleton and is shown again later.
 */
#include "view/ui/cangjingge/CangjinggeUI.h"

#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/cangjingge/XiulianPanel.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/cangjinggeAndmingren/1";
constexpr Point kTitleAt{40, 14};
constexpr Point kAtlasAt{760, 10};

}  // namespace

ICultivationImages& pavilionImages() { return CangjinggeUI::getInstance(); }

void CangjinggeUI::onShow(const Value& data) {
  shown_ = true;
  initUI();
  InfoBubbleTip& tips = UserDataManager::getInstance().infoTips;
  tips.no_invited_teacher = 0;
  tips.jiaoliu_num = 0;
  tips.jiaoliu_end = 0;
  UserDataManager::getInstance().emit(UserDataManager::EVENT_UPDATE_TIPS);
  data_ = data;
  skillID_ = data.has("skillID") ? data["skillID"].toInt() : 0;
  // Null data asks for the celebrity list. Any type other than the celebrity list or the meridians
  // ends in cultivation, as the last branch of build.
  requested_ = data.isNull() ? std::string(kMingren) : data["type"].toString();
  loadSheet(kSheet, [this] { build(); });
}

void CangjinggeUI::build() {
  if (UserDataManager::getInstance().level >= SkillTujian::kButtonLevel) {
    addAt<PBmpButton>(kAtlasAt, sheet_, "else/btn_tujian_", [] { SkillTujian::open(); });
  }
  addPicture(kTitleAt, sheet_, "mingren/title");
  raiseButtons();
  // Without this, switchPanel would take a repeated request for the last type as already shown and
  // return early.
  currentType_.clear();
  if (requested_ == kMingren) return switchPanel(kMingren, data_);
  if (requested_ == kBamai) return switchPanel(kBamai, data_);
  switchPanel(kCultivation, Value::object({{"skillID", skillID_}}));
  skillID_ = 0;
}

void CangjinggeUI::switchPanel(const std::string& type, const Value& data) {
  if (type == currentType_) return;
  currentType_ = type;
  if (current_) current_->close();
  current_ = nullptr;
  if (type == kCultivation) {
    current_ = &XiulianPanel::getInstance();
  } else if (type == kMingren) {
    current_ = mingrenPanel();
  } else if (type == kBamai) {
    current_ = bamaiPanel();
  }
  // An empty port gives null here: the old panel is gone, nothing replaces it, and the type still
  // counts as current.
  if (current_) current_->show(*this, data);
  raiseButtons();
}

Ref<Bitmap> CangjinggeUI::getB(const std::string& name, double x, double y) { return sheet_->getBitmap(name, x, y); }

Ref<BitmapData> CangjinggeUI::getD(const std::string& name) { return sheet_->getBitmapData(name); }

Ref<RSprite> CangjinggeUI::getS(const std::string& name) {
  auto holder = make<RSprite>();
  holder->addChild(getB(name));
  return holder;
}

void CangjinggeUI::dispose() {
  if (!shown_) return;
  shown_ = false;
  PAlertObject::manager().clearAll();
  // The host only borrows the inner panel, so it closes it while the display tree still stands,
  // then forgets the pointer.
  if (current_) current_->close();
  current_ = nullptr;
  currentType_.clear();
  BasicUI::dispose();
  data_ = Value();
  requested_.clear();
  skillID_ = 0;
}
