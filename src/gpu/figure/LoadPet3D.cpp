/*
 * Loads a pet's atlas, a picture and its XML under one stem; the anchors are looked up at
 * construction.
 */
#include "gpu/figure/LoadPet3D.h"

#include "platform/data/Strings.h"

LoadPet3D::LoadPet3D(int id, Handler onReady)
    : CTextureAtlas(std::move(onReady)), id_(id), anchors_(PetBox::point(id)) {}

void LoadPet3D::load() {
  const std::string stem = concat("assets/images/battle/pet/", id_);
  CTextureAtlas::load(stem + ".png", stem + ".xml");
}
