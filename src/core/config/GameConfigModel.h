#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// The switches and numbers that the server can change without a new build, under the server's names.
struct GameConfigModel {
    int interstitial_ad_interval = 120;       ///< Least seconds between two interstitials.
    int interstitial_pause_ad_interval = 25;  ///< The same on the pause screen.
    int interstitial_ad_show_level = 4;
    int banner_ad_show_level = 4;
    bool show_banner_ad = true;
    bool has_special_item = true;   ///< Prop objects are mixed into boards.
    bool is_activity_time = true;   ///< The local star tournament runs.
    std::optional<std::string> rv;  ///< The version under store review.
    bool is_new_proplist = false;   ///< The field leaves room for the new booster bar.
    bool zsystc = true;
    bool store_fold = false;  ///< The shop opens folded.
    bool atf = false;
    int level_json_version = 2;
    int coefficient_config_version = 0;
    int loop_level_json_version = -1;
    bool failed_auto_restart = false;  ///< Closing a continue screen restarts the level.
    bool prop_unlock = false;          ///< Boosters are locked until their level.
    bool left = false;                 ///< Levels cost lives.
    bool magnet = false;               ///< A magnet is offered at the start of a level.
    bool level_use_dyamic = false;     ///< Levels follow the player's difficulty coefficient.
    bool show_team = false;
    bool first_level1 = true;  ///< A new player goes straight into level 1.
    bool show_ad_wait = true;  ///< A popup announces an interstitial.
    bool show_remove_ad = true;
    bool show_light = false;      ///< The board theme can be switched.
    bool show_turntable = false;  ///< The lucky spin has its icon.

    static constexpr std::string_view kStoredName = "GlobalConfig+GameConfigModel";
    static void Describe(auto& self, auto& visit) {
        visit("interstitial_ad_interval", self.interstitial_ad_interval);
        visit("interstitial_pause_ad_interval", self.interstitial_pause_ad_interval);
        visit("interstitial_ad_show_level", self.interstitial_ad_show_level);
        visit("banner_ad_show_level", self.banner_ad_show_level);
        visit("show_banner_ad", self.show_banner_ad);
        visit("has_special_item", self.has_special_item);
        visit("is_activity_time", self.is_activity_time);
        visit("rv", self.rv);
        visit("is_new_proplist", self.is_new_proplist);
        visit("zsystc", self.zsystc);
        visit("store_fold", self.store_fold);
        visit("atf", self.atf);
        visit("level_json_version", self.level_json_version);
        visit("coefficient_config_version", self.coefficient_config_version);
        visit("loop_level_json_version", self.loop_level_json_version);
        visit("failed_auto_restart", self.failed_auto_restart);
        visit("prop_unlock", self.prop_unlock);
        visit("left", self.left);
        visit("magnet", self.magnet);
        visit("level_use_dyamic", self.level_use_dyamic);
        visit("show_team", self.show_team);
        visit("first_level1", self.first_level1);
        visit("show_ad_wait", self.show_ad_wait);
        visit("show_remove_ad", self.show_remove_ad);
        visit("show_light", self.show_light);
        visit("show_turntable", self.show_turntable);
    }
};

}  // namespace orvandel
