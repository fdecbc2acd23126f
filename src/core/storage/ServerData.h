// The player's switches, as kept in "setting.data".
#pragma once

class Value;

struct ServerData {
  ServerData() = default;
  // The defaults for null. A field that a stored object lacks reads as off.
  explicit ServerData(const Value& stored);
  Value toValue() const;

  bool sound = true;
  bool music = true;
  bool skillShow = true;
  int koreaAd = 0;  // The day of the month on which the Korean advert was dismissed for the day.
  bool sceneEffect = true;
};
