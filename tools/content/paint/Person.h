// A person's looks, drawn from a seed, and the head that portraits and figures share.
#pragma once

#include "paint/Canvas.h"

namespace content {

struct Person {
  enum class Hair { Topknot, Ponytail, Loose, Headband, StrawHat, Cap, Shaved, Buns };
  enum class Weapon { Sword, Sabre, Staff, Spear, Fan, Fists };

  explicit Person(const Art& art);

  bool woman = false;
  bool bearded = false;
  double sternness = 0;  // -1 gentle to 1 fierce.
  double parting = 0;
  Hair hair = Hair::Topknot;
  Weapon weapon = Weapon::Sword;
  QColor skin, hairColor, robe, trim, sash, blossom;
};

struct Glance {
  double turn = 0.3;  // 0 faces the viewer, 1 looks well to the right.
  double wind = 0;    // How far loose hair streams to the left.
  bool eyesShut = false;
  bool shouting = false;
};

// These draw around the middle of a face that is 76 units wide; the body goes between them.
void paintHairBehind(Canvas& c, const Person& person, const Glance& glance);
void paintHead(Canvas& c, const Person& person, const Glance& glance);

// `count` people of their own looks, standing idle side by side with their feet at `foot`.
void paintGuests(Canvas& c, int count, double foot);

// Along the x axis, with the grip at the origin.
void paintWeapon(Canvas& c, Person::Weapon weapon, const QColor& accent);

}  // namespace content
