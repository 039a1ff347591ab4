#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/storage/Value.h"
#include "engine/text/Language.h"

namespace orvandel {

/// The command line that the game and its drive tool share. A bad value throws `FatalError` when it is asked for.
struct GameOptions {
    void Declare(auto& commandLine) {
        commandLine.add_option("--data", data, "The folder of the player's files")->type_name("DIR");
        commandLine.add_option("--settings", settings, "Where the server is; without it the game is offline")
            ->type_name("FILE");
        commandLine.add_option("--size", size, "The picture's size in pixels")->type_name("WxH");
        commandLine.add_option("--language", language, "English, Chinese or Japanese")->type_name("NAME");
        commandLine.add_flag("--developer", developer, "Logging, the debug overlay and the developer keys");
    }

    /// Null without a file.
    Value Settings() const;
    std::optional<Vec2> Size() const;
    std::optional<Language> ChosenLanguage() const;

    std::string data, settings, size, language;
    bool developer = false;
};

}  // namespace orvandel
