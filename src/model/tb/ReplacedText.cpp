/*
 * Keeps a text as stored and makes its replaced form on the first read that needs it; assigning a
 * new text drops that form.
 */
#include "model/tb/ReplacedText.h"

#include "core/ConfigManager.h"
#include "model/tb/FieldReplace.h"

void ReplacedText::assign(std::string text) {
  stored_ = std::move(text);
  replaced_.clear();
}

const std::string& ReplacedText::text() const {
  if (!ConfigManager::game_filed_change) return stored_;
  if (replaced_.empty()) replaced_ = FieldReplace::instance().replace(stored_);
  return replaced_;
}
