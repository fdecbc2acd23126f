// A number of the statistics, coloured by how it compares with the opponent's.
#pragma once

#include "platform/text/TextField.h"

class PkTextField : public TextField {
 public:
  PkTextField(double value, double opponentValue);
};
