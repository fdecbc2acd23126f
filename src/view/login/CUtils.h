// The digit substitution with which the passport service scrambles the Weibo keys.
#pragma once

#include <string>

namespace CUtils {

// Anything but a digit stays as it is.
std::string numDecipher(std::string text);
std::string numEncrypt(std::string text);

}  // namespace CUtils
