// Makes the ids that the maker's account service wants with a registration.
#pragma once

#include <string>

class UUID {
 public:
  // 32 upper-case hexadecimal digits in five groups.
  std::string create();

 private:
  int counter_ = 0;
};
