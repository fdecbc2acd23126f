// A table text that reads with the server's word replacements while the name-change switch is on.
#pragma once

#include <string>

class ReplacedText {
 public:
  void assign(std::string text);

  const std::string& text() const;
  const std::string& stored() const { return stored_; }

 private:
  std::string stored_;
  mutable std::string replaced_;  // Empty until first read with the switch on.
};
