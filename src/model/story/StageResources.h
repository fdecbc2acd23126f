// How the resources that a stage gives are shown, by the key under which the server lists them.
#pragma once

#include <string>

// Both are empty for an unknown key.
namespace StageResources {

std::string iconPath(const std::string& key);
std::string tip(const std::string& key, double amount);

}  // namespace StageResources
