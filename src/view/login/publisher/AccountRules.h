// What the account services accept as a name and as a password.
#pragma once

#include <string_view>

namespace AccountRules {

// A plain name or an e-mail address.
bool isValidName(std::string_view name);
bool isValidPassword(std::string_view password);

}  // namespace AccountRules
