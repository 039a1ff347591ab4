/*
 * Fetches the boards for the rank page, builds its two panels once and switches between them. The
 * first frame creates the source of the boards and asks for a fetch; a successful answer replaces
 * the shared model and, the first time, builds the panels and opens the players' one.
 * IsNeedRefreshLeaderBoard decides whether a call to RefreshData does anything. OpenTeaminfoById
 * stands apart from this path and borrows the page's loading veil.
 */
#include "social/leaderboard/LeaderBoardSystemPanel.h"

#include <fmt/format.h>

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "home/page/HomeUI.h"
#include "social/leaderboard/LeaderBoardPanels.h"
#include "teams/page/Team_TabButton.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

void Note(std::string_view line) { ExDebug::Debug(line, Tags::LeaderBoardSystem); }

// The binding goes by member order, so player and team lists both fit: 50 top rows and 11 nearby
// give "50+11".
std::string Sizes(const auto& board) {
    const auto& [top, nearby] = board;
    return fmt::format("{}+{}", top.size(), nearby.size());
}

}  // namespace

void LeaderBoardSystemPanel::OnFirstFrame() {
    *iLeaderBoardSystem = std::make_unique<MyLeaderBoard>();
    // The source has to exist by now, since RefreshData returns early without one.
    RefreshData();
    // This only marks the boards as due; the fetch waits for the next RefreshData.
    HomeUI::OnGomeHome->Subscribe(*this, [] { *IsNeedRefreshLeaderBoard = true; });
}

void LeaderBoardSystemPanel::RefreshData() {
    ExDebug::Debug(fmt::format("The leaderboards are due: {}", *IsNeedRefreshLeaderBoard));
    if (!*IsNeedRefreshLeaderBoard || !*iLeaderBoardSystem) return;
    const bool canFetch = GameUserData::Instance().GetUserUid() != -1 && App::GetDevice().IsReachable();
    errorPanel->SetActive(!canFetch);
    // The flag is still set here, so a later call tries again.
    if (!canFetch) return;
    // The flag drops before the request goes out, so a second call during the wait does not start
    // another.
    loading->SetActive(true);
    *IsNeedRefreshLeaderBoard = false;
    (*iLeaderBoardSystem)->GetLeaderboardModel(Bind<&LeaderBoardSystemPanel::OnFetched>(*this));
}

void LeaderBoardSystemPanel::OnFetched(bool success, const LeaderboardModel& model) {
    loading->SetActive(false);
    errorPanel->SetActive(!success);
    isInited = success;
    if (!success) return Note("The leaderboards could not be fetched.");
    Note(fmt::format("Fetched players: {} and {}, teams: {} and {}", Sizes(model.worldPlayer),
                     Sizes(model.countryPlayer), Sizes(model.worldTeam), Sizes(model.countryTeam)));
    *leaderSystemModel = std::make_shared<LeaderboardModel>(model);
    // The exchange yields the old value, so later fetches skip the build. The model is stored
    // first, because BuildPanels opens a panel at once.
    if (!std::exchange(isUiInited, true)) BuildPanels();
}

// Must run once: a second run would subscribe both buttons twice and create another pair of
// panels.
void LeaderBoardSystemPanel::BuildPanels() {
    playerButton->onClick.Subscribe(*this, [this] { OnButtonClick(PanelType::Player); });
    teamButton->onClick.Subscribe(*this, [this] { OnButtonClick(PanelType::Teams); });
    for (size_t i = 0; i < kPanelCount; ++i) panels[i] = content->Instantiate(panelTemplates[i]);
    OnButtonClick(PanelType::Player);
}

void LeaderBoardSystemPanel::OnButtonClick(PanelType panel) {
    const auto selected = static_cast<size_t>(panel);
    for (size_t i = 0; i < kPanelCount; ++i) {
        panels[i]->SetActive(i == selected);
        tabButtons[i]->ChangeButtonState(i == selected);
    }
    // The old panel leaves before the pointer moves on. It is null on the first call, and a press
    // on the open tab closes and reopens the same panel.
    if (currentPanel) currentPanel->OpPanelLeave();
    currentPanel = panels[selected]->Get<LeaderBoardPanelBase>();
    currentPanel->OnPanelOpen();

    const std::string name = panel == PanelType::Player ? "Player" : "Teams";
    Note("Opened the panel " + name);
    BaseEventManager::Track("rank_click_view_" + name);
}

void LeaderBoardSystemPanel::OpenTeaminfoById(const std::string& id) {
    LeaderBoardSystemPanel* page = Existing();
    if (!page) return;
    page->loading->SetActive(true);
    // The answer comes later, so the id is copied. The veil goes away on failure too.
    const auto onAnswer = [page, id](bool success, const TeamInfo& team) {
        page->loading->SetActive(false);
        Note(fmt::format("Team {} {}.", id, success ? "is shown" : "could not be loaded"));
        if (success) Popups().OpenTeamInfo_Join(team);
    };
    TeamManager::teamSystem->RequestTeamInfo(id, {*page, onAnswer});
}

std::string LeaderBoardSystemPanel::GetFullCountryName(std::string_view code) {
    return GameManager::Instance().countryTool.GetFullCountryName(code);
}

}  // namespace orvandel
