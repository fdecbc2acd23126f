// The buildings of the home city. Each id is also the building's row in t_system_num.
#pragma once

namespace MainCityBuildType {

inline constexpr int MRT = 1002;        // Celebrity house.
inline constexpr int TM = 1006;         // Alliance.
inline constexpr int DD = 1012;         // Great hall, with the privilege store.
inline constexpr int DZJ = 1014;        // Forge.
inline constexpr int CJG = 1016;        // Library.
inline constexpr int KZ = 1018;         // Inn.
inline constexpr int QYH = 1401;        // Recruiting hall.
inline constexpr int WSG = 5010;        // Pet valley.
inline constexpr int HSZD = 5030;       // Mountain-top ladder.
inline constexpr int HHPS = 5040;       // Harbour.
inline constexpr int WLYX = 5050;       // Study tour.
inline constexpr int TTT = 5080;        // Pagoda.
inline constexpr int YWY = 6000;        // Clinic.
inline constexpr int QSG = 6020;        // Back mountain.
inline constexpr int CHENGJIUG = 6050;  // Achievements hall.
inline constexpr int MRXZ = 7000;       // Rescue.
inline constexpr int MRRW = 7020;       // Daily tasks.
inline constexpr int QXS = 7040;        // Hero exchange.

}  // namespace MainCityBuildType
