#pragma once

#include <array>
#include <memory>

#include "core/Singleton.h"
#include "social/leaderboard/RankRequest.h"

namespace orvandel {

class Button;
class LeaderBoardPanelBase;
class Team_TabButton;

/// The rank page of the home screen. It fetches the boards when it starts, and then at most once after each level.
/// Only the home layout with teams has one, so reach it through `Existing`.
class LeaderBoardSystemPanel final : public Singleton<LeaderBoardSystemPanel> {
public:
    enum class PanelType { Player, Teams };
    static constexpr size_t kPanelCount = 2;

    static inline PerRun<bool> IsNeedRefreshLeaderBoard{true};
    static inline PerRun<std::unique_ptr<ILeaderBoardSystem>> iLeaderBoardSystem;
    /// Null until a fetch succeeds. The rows on the screen keep the boards they were made from alive.
    static inline PerRun<std::shared_ptr<LeaderboardModel>> leaderSystemModel;

    /// Loads a team and opens the popup from which it can be joined.
    static void OpenTeaminfoById(const std::string& id);
    static std::string GetFullCountryName(std::string_view code);

    /// Fetches the boards if that is due.
    void RefreshData();
    void OnButtonClick(PanelType panel);

    Ref<Node> errorPanel, loading;
    Ref<Button> playerButton, teamButton;
    Ref<Node> content;
    /// These two are in the order of `PanelType`.
    std::array<Ref<Team_TabButton>, kPanelCount> tabButtons;
    std::array<Template, kPanelCount> panelTemplates;
    /// The last fetch has succeeded.
    bool isInited = false;

private:
    void OnFirstFrame() override;
    void OnFetched(bool success, const LeaderboardModel& model);
    void BuildPanels();

    std::array<Ref<Node>, kPanelCount> panels;
    bool isUiInited = false;
    Ref<LeaderBoardPanelBase> currentPanel;
};

void BuildLeaderBoardPage(Node& root);
/// For developers: the players' board, as last fetched, over any screen.
void BuildLeaderBoardPopup(Node& root, Callback<> onClose);

}  // namespace orvandel
