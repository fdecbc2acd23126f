/*
 * Sets the places of a sale card's parts and hands it the sign-in panel's picture sheet.
 */
#include "view/ui/newSign/CuXiao.h"

#include "view/ui/newSign/NewSignUI.h"

namespace newSign {

CuXiao::CuXiao(double x, double y)
    : SignSaleCard(x, y, NewSignUI::getInstance().bigImages(),
                   {.icon = {10, 10}, .name = {120, 14}, .price = {120, 52}, .button = {110, 90}, .nameRoom = 120}) {}

}  // namespace newSign
