#pragma once
// qor::AdNames: the ad placement names, the only key by which the game asks the SDK to open,
// close or query an ad. Names ending in "_mfzs", "revive_video" and "skin" are rewarded videos;
// the Plaque_ names are interstitials; "banner", "mini_video", "load_msg" and "yuans" are
// banner and native placements. Some constants share a text: they are the same placement.
#include <string>

namespace qor {

struct AdNames {
    static inline const std::string coin_mfzs = "coin_mfzs";
    static inline const std::string extra_mfzs = "extra_mfzs";
    static inline const std::string level_fail_mfzs = "level_fail_mfzs";
    static inline const std::string mini_video = "mini_video";
    static inline const std::string item_mfzs = "item_mfzs";
    static inline const std::string dj_mfzs = "dj_mfzs";
    static inline const std::string fast_mfzs = "fast_mfzs";
    static inline const std::string buff_mfzs = "buff_mfzs";
    static inline const std::string out_mfzs = "out_mfzs";
    static inline const std::string upgrade_dj_mfzs = "upgrade_dj_mfzs";
    static inline const std::string gold_mfzs = "gold_mfzs";
    static inline const std::string double_mfzs = "double_mfzs";
    static inline const std::string home_mfzs = "home_mfzs";
    static inline const std::string shop_mfzs = "shop_mfzs";
    static inline const std::string rotary_mfzs = "rotary_mfzs";
    static inline const std::string skin = "skin";
    static inline const std::string skin_mfzs = "skin_mfzs";
    static inline const std::string revive_video = "revive_video";
    static inline const std::string level_win_mfzs = "level_win_mfzs";
    static inline const std::string pass_mfzs = "pass_mfzs";
    static inline const std::string gift_mfzs = "gift_mfzs";
    static inline const std::string box_mfzs = "box_mfzs";
    static inline const std::string game_fail = "game_fail";
    static inline const std::string choose_game = "choose_game";
    static inline const std::string add_energy_mfzs = "add_energy_mfzs";
    static inline const std::string mission_mfzs = "mission_mfzs";
    static inline const std::string level_up_mfzs = "level_up_mfzs";
    static inline const std::string Video_Gift = "gift_mfzs";
    static inline const std::string Video_SkinUnlock = "skin";
    static inline const std::string Video_BoxMoreKeys = "box_mfzs";
    static inline const std::string Plaque_LevelWin = "level_win";
    static inline const std::string Plaque_LevelFail = "level_fail";
    static inline const std::string Plaque_Activity_win = "activity_win";
    static inline const std::string Plaque_Activity_fail = "activity_fail";
    static inline const std::string Plaque_Exit = "exit_game";
    static inline const std::string Plaque_extra_win = "extra_win";
    static inline const std::string Plaque_game_in = "game_in";
    static inline const std::string Plaque_game_fail = "game_fail";
    static inline const std::string Plaque_game_win = "game_win";
    static inline const std::string Plaque_restart_game = "restart_game";
    static inline const std::string Plaque_game_out = "game_out";
    static inline const std::string Banner = "banner";
    static inline const std::string Yuansheng = "yuans";
    static inline const std::string LoadMsg = "load_msg";
};

}  // namespace qor
