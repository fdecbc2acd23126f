/*
 * Picks one of three reef regions at random; the base class places and drifts it.
 */
#include "view/scene/voyage/sailing/EventRock3D.h"

#include "core/rtools/Format.h"
#include "platform/data/Strings.h"

EventRock3D::EventRock3D(const CTextureAtlas& atlas)
    : DriftingEvent3D(atlas, concat("礁石", RTools::random(1, 3)), 5, 1) {}
