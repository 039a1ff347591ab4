/*
 * Resolves the values of a level entry that depend on more than the entry: the running game, the
 * player's coefficient and a level file.
 */
#include "play/catalogue/LevelModel.h"

#include <fmt/format.h>

#include "engine/base/Assets.h"
#include "engine/storage/ContentFile.h"
#include "play/catalogue/LevelContent.h"
#include "play/difficulty/DynamicDiffcultyTool.h"
#include "play/session/GamePlay.h"

namespace orvandel {

GameType LevelModel::Type() const {
    const GamePlay* play = GamePlay::Existing();
    // The running game's override beats both the fixed layout and the written type.
    if (play && play->FakeGameType() != GameType::Null) return play->FakeGameType();
    return file > 0 ? GameType::premanent : type;
}

int LevelModel::Amount() const {
    if (!LevelDataManager::UsesDynamicList()) return amount;
    // The cast drops the fraction: 25 triples at a coefficient of 0.9 give 22.
    return static_cast<int>(DynamicDiffcultyTool::Instance().PlayerLevelCoefficient() * static_cast<float>(amount));
}

void LevelModel::CheckSetupLevelFile() {
    if (levelFileId <= 0) return;
    const std::string path = LevelContent::PathOf(fmt::format("LevelFile/Files/{}", levelFileId));
    const std::string text = Assets::TryRead(path).value_or("");
    // A file that is absent or empty leaves the entry's own values standing.
    if (text.empty()) return;

    const LevelFile levelFile = LevelContent::ReadLevelFile({path, text});
    time = Value(levelFile.time).AsInt();
    levelFileChess = levelFile.key;
    type = levelFile.type;
}

}  // namespace orvandel
