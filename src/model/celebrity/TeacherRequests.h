// Every request of the celebrities, by the name the server knows it by. The player's id goes first, then:
#pragma once

namespace TeacherRequests {

inline constexpr char GET_LIST[] = "TeacherService.getTeacherList";                // nothing more
inline constexpr char INVITE[] = "TeacherService.inviteTeacher";                   // stage id, celebrity
inline constexpr char START_EXCHANGE[] = "TeacherService.setTeacherJiaoliu";       // celebrity
inline constexpr char COLLECT_EXCHANGE[] = "TeacherService.getJiaoliuExp";         // celebrity
inline constexpr char COOLDOWN_PRICE[] = "TeacherService.getGoldByCDTime";         // celebrity
inline constexpr char CLEAR_COOLDOWN[] = "TeacherService.clearJiaoliuTimeByGold";  // celebrity
inline constexpr char EXCHANGE_PRICE[] = "GoldService.getTeacherJiaoliuGold";      // nothing more
inline constexpr char BUY_EXCHANGE[] = "GoldService.buyTeacherJiaoliu";            // nothing more
inline constexpr char GIFT_LIST[] = "TeacherService.getUpNumList";                 // celebrity, true
inline constexpr char GIVE[] = "TeacherService.upRelationNum";                     // celebrity, item, mode, count
inline constexpr char LEARN[] = "TeacherService.learnSkill";                       // celebrity, skill

// Refused because no exchange is left: the question of the purchase is asked again.
inline constexpr int kNoExchangesLeft = 202;
inline constexpr char kBuyKey[] = "buy_jiaoliu";
inline constexpr char kCooldownKey[] = "mingren_cd";

}  // namespace TeacherRequests
