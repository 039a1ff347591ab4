/*
 * Sorts arriving objects into slots by kind and bursts each kind that reaches three. AddChess
 * hands each object to InOrBreak, which appends it, inserts it beside its twin or starts a triple.
 * A triple leaves chessList at once, while its tweens go on through DoBreak and BreakChessAnima to
 * the callbacks that tell the session. So chessList holds the tray's logical state, ahead of what
 * is on the screen, and rotateTemp also keeps the gathering objects so that they go on turning.
 * Equal kinds must stay adjacent in chessList, since the slot search, the burst and CountKinds
 * rely on it.
 */
#include "play/tray/BaseBufferManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/PropManager.h"
#include "play/chess/ChessItem.h"
#include "play/field/Playground.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

constexpr float kSlotMoveSeconds = 0.2f;
constexpr float kStepOut = 0.1f;
constexpr float kFlashDelay = 0.3f, kFlashSeconds = 0.25f;
// An even number of back-and-forth legs ends where it began, so the colour and size return to
// normal.
constexpr int kFlashLoops = 4;
/// Together they look red on any colour, and leave an object's markings to be seen.
constexpr Color kFlashTint{1, 0.38f, 0.34f}, kFlashGlow{0.22f, 0, 0};

/// The tray moves and turns an object's parent, which leaves the object's own transform to its animations.
Node& HolderOf(const ChessItem& chess) { return *chess.GetNode().Parent(); }

bool IsGone(const Ref<ChessItem>& chess) { return !chess || !chess->GetNode().IsActiveInScene(); }

void FlashRed(ChessItem& chess) {
    const auto flashing = [](Tween tween) {
        tween.Looped(kFlashLoops, Loop::Yoyo).Eased(Ease::Linear).Delayed(kFlashDelay);
    };
    MeshRenderer& renderer = *chess.GetNode().Get<MeshRenderer>();
    flashing(Tween::Number(renderer, 0, 1, kFlashSeconds, [&renderer](float red) {
        renderer.color = Mix(kWhite, kFlashTint, red);
        renderer.emission = Mix(kBlack, kFlashGlow, red);
    }));
    // The object faces front while it flashes. OnFrame would turn it again, but it does nothing
    // unless a level is being played.
    HolderOf(chess).SetRotation(kNoRotation);
    flashing(Tween::Scale(chess.GetNode(), 1.1f, kFlashSeconds));
}

}  // namespace

void BaseBufferManager::AddChess(const std::vector<Ref<ChessItem>>& list) {
    // Cleared first, because the counting and searching below read the id of every entry without a
    // check.
    std::erase_if(chessList, IsGone);
    for (const Ref<ChessItem>& chess : list) InOrBreak(*chess);
    // Checked after the whole batch, since a later object may free slots. With six in the tray, a
    // pair among them, a batch of one stranger and the pair's third reaches seven and then falls
    // to five; a check after each object would have ended the game.
    if (std::ssize(chessList) >= maxCount) OutBufferBox();
}

void BaseBufferManager::InOrBreak(ChessItem& chess) {
    chess.Tobuffer();
    AudioManager::Instance().PlaySound("clickChess", 0.5f);
    AudioManager::Instance().Vibrate(AudioManager::VibrationType::PlaceChess);

    const int sameCount = SameChessCount(chess);
    if (sameCount >= 2) return ChessBreakNow(chess);
    if (sameCount == 1) return ChessToSameChessNext(chess);
    chessList.emplace_back(chess);
    ChessMoveToIndex(chess, std::ssize(chessList) - 1);
}

int BaseBufferManager::SameChessCount(const ChessItem& chess) const {
    return std::ranges::count(chessList, chess.id, [](const Ref<ChessItem>& other) { return other->id; });
}

// Scans from the right for the last object of the kind and gives the slot after it: for A B B C
// and another B that is 3. Without a match it gives 0, so callers first make sure that the kind is
// present.
int BaseBufferManager::SlotAfterKind(const ChessItem& chess) const {
    int slot = std::ssize(chessList);
    while (slot > 0 && chessList[slot - 1]->id != chess.id) --slot;
    return slot;
}

void BaseBufferManager::ChessToSameChessNext(ChessItem& chess) {
    chessList.emplace(chessList.begin() + SlotAfterKind(chess), chess);
    OrderList();
}

void BaseBufferManager::ChessMoveToIndex(ChessItem& chess, int index, Callback<> callback) {
    const Vec3 slot = content->Position() + Vec3(leftEdge + chessW * index, 0, 0);
    // A new order may come while the last move is still running, and two moves would pull the
    // holder to different places.
    Tween::KillAll(HolderOf(chess));
    Tween::Move(HolderOf(chess), slot, kSlotMoveSeconds).OnComplete(std::move(callback));
}

void BaseBufferManager::OrderList() {
    std::erase_if(chessList, IsGone);
    for (int i = 0; i < std::ssize(chessList); ++i) ChessMoveToIndex(*chessList[i], i);
}

void BaseBufferManager::ChessBreakNow(ChessItem& chess) {
    // With A B B C and a new B, first is 1: both Bs leave the list, A C remains, and the new B
    // flies to slot 3.
    const int first = SlotAfterKind(chess) - 2;
    const std::vector<Ref<ChessItem>> triple{chessList[first], chessList[first + 1], chess};
    chessList.erase(chessList.begin() + first, chessList.begin() + first + 2);
    for (const Ref<ChessItem>& member : triple)
        if (!std::ranges::count(rotateTemp, member)) rotateTemp.push_back(member);

    ChessToPosAndBreak(chess, first + 2, triple);
    // The rest make room for the triple, which is no longer in the list. In the example C has
    // index 1 but goes to slot 4, and slots 1 to 3 stay with the Bs until OrderList closes the gap
    // after the burst.
    for (int i = first; i < std::ssize(chessList); ++i) ChessMoveToIndex(*chessList[i], i + 3);
}

void BaseBufferManager::ChessToPosAndBreak(ChessItem& chess, int index, std::vector<Ref<ChessItem>> triple) {
    // The triple is carried by value, as chessList no longer holds it. Only the arriving object
    // reports, because the other two were in the tray before it.
    ChessMoveToIndex(chess, index, {*this, [this, triple] { DoBreak(triple); }});
}

void BaseBufferManager::DoBreak(std::vector<Ref<ChessItem>> triple) {
    std::erase_if(triple, IsGone);
    const Vec3 middle = GetMiddlePos(triple);
    // Only the first survivor reports, so the session hears of a triple once and not three times.
    for (const Ref<ChessItem>& chess : triple) BreakChessAnima(*chess, middle, chess == triple.front());
    StartRoutine(GamePlay::Instance().InsTheEffect(middle));
}

Vec3 BaseBufferManager::GetMiddlePos(const std::vector<Ref<ChessItem>>& list) {
    Vec3 middle(0);
    // Dividing inside the loop keeps an empty list from dividing by zero; it gives the origin.
    for (const Ref<ChessItem>& chess : list) middle += chess->GetNode().Position() / static_cast<float>(list.size());
    return middle;
}

void BaseBufferManager::BreakChessAnima(ChessItem& chess, Vec3 target, bool reports) {
    Node& node = chess.GetNode();
    const float offset = node.Position().x - target.x;
    // An outer object first steps 0.1 away from the middle to wind up for its dash. One within 0.1
    // of the middle stays put, as it has no clear side.
    const float stepOut = std::abs(offset) > kStepOut ? std::copysign(kStepOut, offset) : 0;
    // The burst is reported after 0.1 + 0.12 = 0.22 seconds, when the objects meet, and the finish
    // 0.15 seconds later. The tweens move the object's own node, so they do not clash with the
    // turning of its holder.
    Tween::Sequence(node)
        .Append(Tween::Move(node, node.Position() + Vec3(stepOut, 0, 0), 0.1f))
        .Append(Tween::Move(node, target, 0.12f).Eased(Ease::InCubic))
        .AppendCallback(*this,
                        [=, this, &chess] {
                            if (reports) BreakCallBack(target, chess);
                        })
        .Append(Tween::Scale(node, 0.3f, 0.15f))
        .OnComplete(*this, [=, this, &node] {
            // Switching the object off makes IsGone true for it, which is how rotateTemp loses it.
            // It comes before the win check, so the reporting object is already gone by then.
            node.SetActive(false);
            if (reports) BreakFinishCallBack();
        });
}

void BaseBufferManager::BreakCallBack(Vec3 pos, const ChessItem& chess) {
    Break(pos, chess.id);
    AudioManager::Instance().PlaySound("clearChess");
    StartRoutine(PlayCollectItemSound());
    AudioManager::Instance().Vibrate(AudioManager::VibrationType::ClearChess);
    GamePlay::Instance().Break(pos, chess.propType);
    // Closes the gap that ChessBreakNow kept open for the triple.
    OrderList();
}

void BaseBufferManager::BreakFinishCallBack() { GamePlay::Instance().CheckWin(); }

void BaseBufferManager::OutBufferBox() { GamePlay::Instance().OnGameOver(false); }

Routine BaseBufferManager::PlayCollectItemSound() {
    // A combo rate of 4 plays three sounds, all at pitch 1.15, with waits of 0.1, 0.095 and 0.09
    // seconds; a rate of 1 plays none. The lower limit on the wait takes effect from the 21st
    // sound, where the formula reaches zero.
    const int count = GamePlay::Instance().Scene().gameTimer->comboRate - 1;
    for (int i = 0; i < count; ++i) {
        AudioManager::Instance().PlaySoundPitch("collectionStarSound", 1 + 0.05f * count, 0.8f);
        co_await Seconds(std::max(0.1f - 0.005f * i, 0.001f));
    }
}

void BaseBufferManager::OnFrame() {
    if (!GamePlay::Instance().IsPlaying()) return;
    std::erase_if(chessList, IsGone);
    for (const Ref<ChessItem>& chess : chessList)
        if (!std::ranges::count(rotateTemp, chess)) rotateTemp.push_back(chess);
    std::erase_if(rotateTemp, IsGone);
    if (rotateTemp.empty()) return;

    Node& leader = HolderOf(*rotateTemp.front());
    leader.Rotate({0, m_RotateSpeed * Time::Delta(), 0});
    // All take the leader's rotation instead of adding their own, so a newcomer is in step at
    // once.
    for (const Ref<ChessItem>& chess : rotateTemp) HolderOf(*chess).SetLocalRotation(leader.LocalRotation());
}

std::vector<BaseBufferManager::KindCount> BaseBufferManager::CountKinds() const {
    std::vector<KindCount> kinds;
    for (const Ref<ChessItem>& chess : chessList) {
        // Being const, this cannot clear out dead entries as the other methods do, so it steps
        // over them.
        if (!chess) continue;
        // Only the last kind is compared, which is enough because equal kinds stand together: A A
        // B gives A with 2 and B with 1.
        if (kinds.empty() || kinds.back().id != chess->id)
            kinds.push_back({chess->id, 0, PropManager::Instance().IsProp(HolderOf(*chess).name)});
        ++kinds.back().count;
    }
    return kinds;
}

bool BaseBufferManager::AutoTip() {
    if (std::ssize(chessList) > maxCount) return false;
    BaseBoardBuilder& board = *GamePlay::Instance().BoardBuilder();
    const std::vector<KindCount> kinds = CountKinds();
    // Ordinary kinds are tried before props, each from the left. For A A B the board is asked for
    // one A, then for two Bs, and the first request it can meet ends the search.
    for (const bool props : {false, true})
        for (const KindCount& kind : kinds)
            if (kind.isProp == props && board.AutoTip(kind.id, 3 - kind.count)) return true;
    return board.AutoTipEmpty();
}

void BaseBufferManager::GiveBack(ChessItem& chess) {
    // It may still be on its way to a slot.
    Tween::KillAll(HolderOf(chess));
    // Otherwise OnFrame would go on turning an object that is back on the board. The caller takes
    // it out of chessList, which lets ResetAllChess loop over that list safely.
    std::erase(rotateTemp, &chess);
    GamePlay::Instance().BoardBuilder()->ReturnChess(chess);
}

bool BaseBufferManager::RecallOneChess() {
    std::erase_if(chessList, IsGone);
    if (chessList.empty()) return false;
    GiveBack(*chessList.back());
    chessList.pop_back();
    return true;
}

void BaseBufferManager::ResetAllChess() {
    for (const Ref<ChessItem>& chess : chessList)
        if (chess) GiveBack(*chess);
    // This also forgets triples that are still gathering, which are in rotateTemp but were not
    // given back.
    Clear();
}

void BaseBufferManager::Clear() {
    chessList.clear();
    rotateTemp.clear();
}

Routine BaseBufferManager::GameFailAnima(Callback<> action) {
    // A tip that lands on a crowded tray can bring an eighth object.
    while (std::ssize(chessList) < maxCount) co_await NextFrame();
    GamePlay::Instance().Scene().playground->FadeTint({0.7f, 0.7f, 0.7f}, 0.3f);
    for (const Ref<ChessItem>& chess : chessList) FlashRed(*chess);
    // The delay and four legs: 0.3 + 4 * 0.25 = 1.3 seconds, matching the tweens in FlashRed.
    co_await Seconds(kFlashDelay + kFlashLoops * kFlashSeconds);
    action();
}

}  // namespace orvandel
