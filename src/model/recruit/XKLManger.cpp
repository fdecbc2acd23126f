/*
 * Changes the count by way of update(), so XKL_CHANGE is emitted too.
 */
#include "model/recruit/XKLManger.h"

#include "platform/data/Numbers.h"

void XKLManger::updateAdd(double change) { update(toInt(count_ + change)); }
