// Small secrets by name: in the desktop's keyring, or, where there is none, encrypted in the storage folder under a
// key that only the user can read.
#pragma once

#include <optional>
#include <string>

namespace SecureStore {

std::optional<std::string> get(const std::string& name);
bool set(const std::string& name, const std::string& secret);
void remove(const std::string& name);

}  // namespace SecureStore
