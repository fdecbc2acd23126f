// The title of a tournament screen, with the badge of the level group shown beside its right end.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class CBigImages;
class RSprite;

// Centres the two together at the top of `view`; group 1 is earth, 2 sky, any other none. Dialogs keep their titles
// clear of both.
void addTitleWithGroup(RSprite& view, const Ref<CBigImages>& sheet, const std::string& title, int group);
