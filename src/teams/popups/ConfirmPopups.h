#pragma once

#include "engine/scene/Node.h"
#include "teams/protocol/TeamCallbacks.h"

namespace orvandel {

class Button;
class PopUpManager;
class Text;

/// A question about a member. Yes sends a request, and its success refreshes the team page and closes the popup.
class MemberConfirmPopup : public Component {
public:
    Ref<Text> text;
    Ref<Button> yesButton, noButton;
    Ref<Node> loading;

protected:
    struct Question {
        std::string term;
        /// Fill the term, in red.
        std::vector<std::string> names;
        /// The analytics event of a yes.
        std::string_view event;
        std::function<void(DoneCallback)> send;
        void (PopUpManager::*close)();
        /// Otherwise it stays open for another try.
        bool closesOnFailure = false;
    };

    void Ask(Question asked);

private:
    void OnYesClick();
    void OnAnswer(bool success);
    void Close();

    Question question;
};

class KickMemberPopup final : public MemberConfirmPopup {
public:
    void Init(const TeamMemberData& member);
};

class PromoteMemberPopup final : public MemberConfirmPopup {
public:
    void Init(const TeamMemberData& member);
};

class DeomoteMemberPopup final : public MemberConfirmPopup {
public:
    void Init(const TeamMemberData& member);
};

/// A team has one co-leader: the server demotes the present one by itself.
class ChangeCoLeader final : public MemberConfirmPopup {
public:
    void Init(const std::string& fromMemberName, const TeamMemberData& newMember);
};

/// Asks whether the player really wants to leave the team.
class LeaveTeam final : public Component {
public:
    Ref<Button> closeButton, yesButton, noButton;
    Ref<Node> loading;

private:
    void OnCreate() override;
    void OnYesClick();
    static void LeaveTeamCallBack(const Ref<LeaveTeam>& popup, bool success);
};

void BuildKickMember(Node& root);
void BuildPromoteMember(Node& root);
void BuildDeomoteMember(Node& root);
void BuildChangeCoLeader(Node& root);
void BuildLeaveTeam(Node& root);

}  // namespace orvandel
