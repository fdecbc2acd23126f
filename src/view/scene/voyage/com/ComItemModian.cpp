#include "view/scene/voyage/com/ComItemModian.h"

namespace {

constexpr char kPlate[] = "assets/images/ui/voyage/common/bg_mo.png";
const LabelStyle kStyle{.color = 0x530E06, .size = 24};

}  // namespace

ComItemModian::ComItemModian(std::string title, std::string desc, int gap) : gap_(gap) {
  addImage({0, 0}, kPlate);
  title_ = addLabel({0, 0}, "", kStyle);
  desc_ = addLabel({0, 0}, std::move(desc), kStyle);
  updateTitle(std::move(title));
}

void ComItemModian::updateDesc(std::string html) { desc_->setHtml(std::move(html)); }

void ComItemModian::updateTitle(std::string html) {
  title_->setHtml(std::move(html));
  desc_->setX(title_->x() + title_->textWidth() + gap_);
}
