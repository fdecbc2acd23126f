/*
 * Picks one of three island regions at random, drifting one pixel a frame.
 */
#include "view/scene/voyage/sailing/EventIsland3D.h"

#include "core/rtools/Format.h"
#include "platform/data/Strings.h"

EventIsland3D::EventIsland3D(const CTextureAtlas& atlas)
    : DriftingEvent3D(atlas, concat("小岛", RTools::random(1, 3)), 5, 1) {}
