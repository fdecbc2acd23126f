/*
 * Fixes the wheel's width at kWidth and passes the other arguments on, except the unnamed select
 * index, which is dropped here.
 */
#include "view/scene/library/books/SkillSealed_CMoveVertical3D.h"

SkillSealed_CMoveVertical3D::SkillSealed_CMoveVertical3D(ItemClass<Item> itemClass, int height, int itemWidth,
                                                         int itemHeight, int neighbours, int, ChangeHandler onChange)
    : CMoveVertical3D(std::move(itemClass), height, kWidth, itemWidth, itemHeight, neighbours, std::move(onChange),
                      true) {}
