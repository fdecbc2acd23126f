// Where tests find the checkout and what the build made.
#pragma once

#include <string>

std::string buildFolder();
std::string sourceFolder();
