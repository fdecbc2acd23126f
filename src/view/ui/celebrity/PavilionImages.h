// The pictures of the pavilion's sheet that the celebrity page and its detail panel cut, and the name on their cards.
#pragma once

#include <string>
#include <string_view>

#include "ui/button/RButton.h"

class TextField;

namespace PavilionImages {

Ref<Bitmap> picture(const std::string& name, Point at = {});
// A button of the regions stem + "up", "down" and "disabled".
Ref<RButton> button(const std::string& stem, ClickHandler onClick);
// A card's name, centred on the name band, whose box on the card is `band`: in the quality colour of `grade` for dark
// ground, set smaller when long, and on two lines when one would be too small to read. A long name reaches past the
// band's dark middle onto the portrait and the card, where only a pale ink reads by itself: any other gets the pale
// glow of names on dark plates.
Ref<TextField> cardName(std::string_view name, int grade, const Rect& band);
// Whether a card's name in the text colour 0xRRGGBB gets that glow.
bool cardNameGlows(uint32_t color);

}  // namespace PavilionImages
