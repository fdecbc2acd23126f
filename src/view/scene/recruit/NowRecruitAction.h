// The names of the recruit hall's panels and requests.
#pragma once

namespace NowRecruitAction {

// leavePanelFor() tells panels apart by name alone, so two panels of the same name could not
// replace each other.
inline constexpr char PANEL_MAIN[] = "panel_main";
inline constexpr char PANEL_CONTINUE[] = "panel_continue";
inline constexpr char PANEL_LOADING[] = "panel_loading";
inline constexpr char PANEL_MSG[] = "panel_msg";
// showPrivilege() compares the current panel with this name to choose the dice privilege over the
// continuous one.
inline constexpr char PANEL_GUESS[] = "panel_guess";

// Asked when the hall is built; the answer decides which panel opens first.
inline constexpr char SERVICE_SHUAJIANG_GETINFO[] = "RecruitService.getInfo";
inline constexpr char SERVICE_SHUAJIANG_SHUA[] = "RecruitService.shuajiang";
inline constexpr char SERVICE_GETRECRUITUSER[] = "RecruitService.getRecruitUser";
inline constexpr char SERVICE_RECRUIT[] = "RecruitService.recruit";
inline constexpr char SERVICE_ONEKEYRECRUIT[] = "RecruitService.onekeyRecruit";
inline constexpr char SERVICE_ONEKEYWINRECRUIT[] = "RecruitService.onekeyWinRecruit";
inline constexpr char RECRUITSERVICE_FENPAIDIZI[] = "RecruitService.fenpaiDizi";
// Its answer fills the hero list.
inline constexpr char RECRUITSERVICE_XIAKELISTS[] = "RecruitService.xiakeLists";
inline constexpr char RECRUITSERVICE_EXCHANGEXIAKELING[] = "RecruitService.exchangeXiaKeLing";
inline constexpr char RECRUITSERVICE_SINGLEFENPAI[] = "RecruitService.singleFenpai";

}  // namespace NowRecruitAction
