// The reward that editions 5 to 8 offer for a review in their store.
#pragma once

namespace ReviewOffer {

// Makes the edition's offer if it is due: at certain levels, with full experience, and once a login.
void consider();

}  // namespace ReviewOffer
