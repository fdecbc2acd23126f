/*
 * Places the lock picture and writes its text as a column through `TxtMovie::column`.
 */
#include "view/scene/rescuegirls/common/BeautyLock.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "view/scene/rescuegirls/common/TxtMovie.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kLockText = 420035;
constexpr double kTextX = 10, kTextY = 60;

}  // namespace

// `num` goes into the text: the gallery passes three times the beauty's number, so beauty 2 shows
// 6.
BeautyLock::BeautyLock(int num, double xpos, double ypos) {
  setPosition(xpos, ypos);
  addImage({}, "assets/images/img/img_lock.png");
  addLabel({kTextX, kTextY}, "", {.color = 0xFFEA00, .size = 22, .bold = true})
      ->setText(TxtMovie::column(Lan::t(kLockText, num)));
}

}  // namespace rescuegirls
