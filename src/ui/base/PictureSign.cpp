/*
 * Declaring and asking meet in one shared set, separate from other marks because its type is.
 */
#include "ui/base/PictureSign.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct PictureSigns : DeclaredSet {};

}  // namespace

void PictureSign::declare(DisplayObject& object) { singleton<PictureSigns>().add(object); }

bool PictureSign::isDeclared(const DisplayObject& object) { return singleton<PictureSigns>().holds(object); }
