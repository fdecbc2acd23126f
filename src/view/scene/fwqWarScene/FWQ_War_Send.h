// The names of the tournament's requests. Unless its comment says otherwise, a request goes to the tournament gateway
// with the player's tournament server id and platform id (InfoFwqWarMy::sid, pt) first.
#pragma once

namespace FWQ_War_Send {

// On the home gateway, with only the player's uid: where the tournament server is, and who the player is there.
inline constexpr char SNED_INIT[] = "ServerPkService.inLocal";
// The player's level and the chosen group: the round list.
inline constexpr char SEND_WAR_LIST[] = "ServerPkService.inServer";
// The chosen group: signs the player up.
inline constexpr char SEND_WAR_REGISTRATION[] = "ServerPkService.apply";
// The tournament group, the round, the turn of the preliminary round (0: the latest) and the chosen group.
inline constexpr char SEND_WAR_LOOKMATCH[] = "ServerPkService.inRound";
// Only the report id: a fight to replay.
inline constexpr char SEND_PK[] = "ServerPkService.getReport";
inline constexpr char SEND_GUESS_INFO[] = "ServerPkService.getGuessInfo";
// 0: the player's path through the tournament; 1: the player's fights of the preliminary round.
inline constexpr char SEND_MY_WAR_INFORMATION[] = "ServerPkService.getMyReport";
inline constexpr char SEND_UPDATE_WAR_INFORMATION[] = "ServerPkService.sync";
// The player's tournament uid: one gold inspiration.
inline constexpr char SEND_INSPIRE[] = "ServerPkService.goldSupport";
// Raised on the hub once a gold inspiration is booked; no request.
inline constexpr char INSPITE_OVER[] = "INSPITE_OVER";
// Only the tournament uid of the player shown.
inline constexpr char SEND_PLAYER_INFORMATION[] = "ServerPkService.showInfo";
// The level group.
inline constexpr char SEND_GET_RANK_TOP[] = "ServerPkService.rankTop";
inline constexpr char SEND_GET_RABK_TOP_GIFT[] = "ServerPkService.getRankTop";
inline constexpr char SEND_GET_FWQ_TOP[] = "ServerPkService.serverTop";
inline constexpr char SEND_GET_FWQ_TOP_GIFT[] = "ServerPkService.getServerTop";
// 1 for flowers, 2 for eggs.
inline constexpr char SEND_GET_FLOWER_TOP[] = "ServerPkService.supportTop";
inline constexpr char SEND_GET_FLOWER_TOP_GIFT[] = "ServerPkService.getSupportTop";
inline constexpr char SEND_GAMBILING_TOP[] = "ServerPkService.guessList";
// The contestant's uid and the round.
inline constexpr char SEND_GAMBILING_TOP_GIFT[] = "ServerPkService.getGuessAward";
inline constexpr char SEND_WORTH_TOP[] = "ServerPkService.silverTop";
inline constexpr char SEND_WAR_GROUP[] = "ServerPkService.inLevelGroup";

}  // namespace FWQ_War_Send
