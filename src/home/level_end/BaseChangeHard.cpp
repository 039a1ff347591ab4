/*
 * Gives a screen its hard-level look: the title is shown, the listed sprites are swapped and the
 * texts get other edge colours. `RestyleFor` decides whether that happens, and each subclass's
 * `ChangeImageToHard` decides which texts take part.
 */
#include "home/level_end/BaseChangeHard.h"

#include "core/ui/ExtensionMethod.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/session/GamePlay.h"

namespace orvandel {

void BaseChangeHard::OnCreate() { RestyleFor(*LevelDataManager::CurrentModel()); }

void BaseChangeHard::RestyleFor(const LevelModel& level) {
    const SharedLevel played = GamePlay::Instance().LevelData();
    // With no level in play this is false, and `level.hard` alone decides. A `zuma` level keeps
    // its usual look even when it is hard.
    const bool isChain = played && played->Type() == GameType::zuma;
    if (level.hard && !isChain) ChangeImageToHard();
}

void BaseChangeHard::ChangeAllImages() {
    hardTitleGo->SetActive(true);
    for (const auto& [image, sprite] : needChangeList) ExtensionMethod::ChangeSprite(*image, sprite);
}

void BaseChangeHard::ChangeTextShadowAndOutLine(std::span<const Ref<Text>> texts) const {
    // A text has one colour for both effects, and its outline has the say.
    for (const Ref<Text>& text : texts)
        text->outlineColor = text->Style().outlineWidth > 0 ? hardOutLineColor : hardShadowColor;
}

void ChangeHardTexts::ChangeImageToHard() {
    ChangeAllImages();
    ChangeTextShadowAndOutLine(texts);
}

void ChangeHardTitle::ChangeImageToHard() {
    ChangeAllImages();
    // Passes the single member as a span of one, so that it shares the code for lists.
    ChangeTextShadowAndOutLine({&text, 1});
}

// Goes by the last level instead of the current model that the base class uses.
void ChangeHard_OnLevelPass::OnCreate() { RestyleFor(*LevelDataManager::LastLevelModel()); }

void ChangeHard_OnLevelPass::ChangeImageToHard() {
    ChangeAllImages();
    ChangeTextShadowAndOutLine({&levelClearText, 1});
}

}  // namespace orvandel
