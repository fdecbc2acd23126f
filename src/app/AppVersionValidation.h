// Decides from the content server's version rows whether there is a newer client.
#pragma once

#include <optional>
#include <string>

class Value;

struct NewerClient {
  std::string downloadUrl;
  std::string version;
};

namespace AppVersionValidation {

// Each row is [edition, sub-type, version, download address]. The first one for this edition decides.
std::optional<NewerClient> validation(const Value& rows);

}  // namespace AppVersionValidation
