/*
 * Stays hidden until the first catch, then appends a coloured line for each fish and rewrites its
 * three labels from the queue that FishRules::addLine keeps short.
 */
#include "view/ui/fish/fishing/FishedMsg.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/alliance/FishTb.h"
#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fish/FishUI.h"
#include "view/ui/fish/fishing/FishRules.h"

namespace {

constexpr int kCaughtText = 31049;

}  // namespace

FishedMsg::FishedMsg() {
  addPicture({}, FishUI::getInstance().bigImages(), "fishing/bg_msg");
  for (int i = 0; i < 3; ++i) fields_[i] = addLabel({14, 10 + 30.0 * i}, "", {.color = 0xFFF1D4, .size = 20});
  setVisible(false);
}

void FishedMsg::addMsg(int fishId) {
  setVisible(true);
  const auto fish = getTb<FishTb>(fishId);
  // An id without a table row still takes a line, an empty one. The name is escaped because the
  // line is set as HTML.
  FishRules::addLine(lines_, fish
                                 ? Lan::t(kCaughtText, concat("<font color='", RTools::getTipsTFColorHtml(fish->colors),
                                                              "'>", escapeHtml(fish->name), "</font>"))
                                 : "");
  // After a single catch the second and third labels are set empty.
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setHtml(i < lines_.size() ? lines_[i] : "");
}
