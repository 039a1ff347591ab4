/*
 * Draws the developer's overlay in immediate mode, so a click is noticed and acted on in the very
 * call that draws its button. While folded, only the unfolding button is drawn; unfolded, the
 * button grid appears, and the text panel with it when that is switched on. The three language
 * indices move together through ChangeIndex, which lets the grid name the next and the previous
 * language before either is chosen.
 */
#include "core/debug/TestScript.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

// The header's starting indices 0, 1 and 2 fit a list of exactly three; another length needs a new
// lastIndex there.
constexpr Language languages[] = {Language::English, Language::Chinese, Language::Japanese};
constexpr int kLanguageCount = std::size(languages);
constexpr int kRowHeight = 100;

void EndLevel(bool won) { GameManager::Instance().gamePlay->OnGameOver(won); }

}  // namespace

void TestScript::DebugOnTest(std::string_view text) { debug->append("\n").append(text); }

void TestScript::ResetAll() {
    App::Prefs().DeleteAll();
    // The copies go too, or the next start would take them for the files that a fault lost.
    App::Prefs().KeepCopy();
    using namespace GameConfigKey;
    for (std::string_view file : {PlayInfoPath, StoredKeys::PlayInfoCopyPath, ActivityCachePath, GlobalConfigPath})
        ResetLocalFile(file);
}

void TestScript::ResetLocalFile(std::string_view filePath) {
    if (!App::Files().Exists(filePath)) {
        Log::Info(fmt::format("*************** {0} Not Exists ***************", filePath));
    } else if (App::Files().Delete(filePath)) {
        Log::Info(fmt::format("*************** {0} Was Deleted ***************", filePath));
    }
}

Language TestScript::Next() { return ChangeIndex(nextIndex); }
Language TestScript::Last() { return ChangeIndex(lastIndex); }

Language TestScript::ChangeIndex(int newIndex) {
    index = newIndex;
    nextIndex = (index + 1) % kLanguageCount;
    // Adding the count first keeps the index from going negative: from 0, (0 + 3 - 1) % 3 gives 2,
    // whereas -1 % 3 is -1 in C++.
    lastIndex = (index + kLanguageCount - 1) % kLanguageCount;
    return languages[index];
}

void TestScript::OnFirstFrame() { App::SetLanguage(languages[index]); }

void TestScript::OnFrame() {
    if (Input::IsTyping()) return;
    if (!isShowTest) {
        isShowTest = Clicked(0, 0, "展开测试");
        // The unfolding and the folding button share cell 0, 0. Returning here keeps one click
        // from reaching both in the same frame.
        return;
    }
    DrawButtons();
    if (isShowDebug) DrawDebugPanel();
}

bool TestScript::Clicked(int row, int column, std::string_view label, int columns) const {
    // On a screen 1080 wide an eighth is 135, so row 1, column 2 with two columns starts at x 270,
    // is 270 wide and lies at y 100 plus yOffect.
    const float eighth = Screen::Size().x / 8;
    const ImmediateGui::Area area{column * eighth, static_cast<float>(yOffect + row * kRowHeight), columns * eighth,
                                  kRowHeight};
    return ImmediateGui::Button(area, ExtensionMethod::ChangeSize(label, 60));
}

void TestScript::DrawButtons() {
    if (Clicked(0, 0, "隐藏测试")) isShowTest = false;
    // The label is read before Next() moves the indices, so the button names the language that its
    // click sets.
    if (Clicked(0, 2, LanguageName(languages[nextIndex]))) App::SetLanguage(Next());
    if (Clicked(0, 4, LanguageName(languages[lastIndex]))) App::SetLanguage(Last());
    if (Clicked(0, 6, "Debug")) isShowDebug = !isShowDebug;

    if (Clicked(1, 0, "弹出评价")) Popups().OpenTakeScore(false);
    if (Clicked(1, 2, "删除数据")) ResetAll();
    if (Clicked(1, 4, "失败")) EndLevel(false);
    if (Clicked(1, 6, "下一关")) EndLevel(true);

    if (Clicked(2, 0, "下", 1)) yOffect += kRowHeight;
    if (Clicked(2, 7, "上", 1)) yOffect -= kRowHeight;
}

void TestScript::DrawDebugPanel() {
    const Vec2 screen = Screen::Size();
    const ImmediateGui::Area content{0, 500, screen.x, 1200};
    // The content is 1200 high in a view of 1000, so it scrolls by 200. The returned position has
    // to be kept and passed in again on the next frame, or the panel would not stay scrolled.
    scrollViewVector = ImmediateGui::BeginScrollView({0, screen.y - 980, screen.x, 1000}, scrollViewVector, content);
    ImmediateGui::TextArea(content, *debug, 30);
    ImmediateGui::EndScrollView();
}

}  // namespace orvandel
