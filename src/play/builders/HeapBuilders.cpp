/*
 * Fills three sorts of heap: one to be cleared, one won with its last coin, and one that is
 * refilled while it is played. The first two turn a list of models into triples and scatter them
 * in one go. The third starts a routine that lays the first heap, then checks every second whether
 * the player has thinned it enough for another wave. An object's id is its model's kind in the
 * first two heaps, and its place in `chessList` in the third.
 */
#include "play/builders/HeapBuilders.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/base/Assets.h"
#include "engine/motion/Tween.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

using ModelPicking::PickEnableChess;
using ModelPicking::Purpose;

constexpr int kKindsInWave = 5;
constexpr int kKindsForEachWave = 10;
/// The first wave comes when this share of the heap is left, and each further one a step later.
constexpr float kFirstWaveShare = 0.8f, kWaveShareStep = 0.05f;

bool IsGuideLevel() { return GameManager::Instance().maxLevelID == 1; }

// A negative count gives an empty list, and one that is too large gives the whole list.
ModelList FirstOf(ModelList list, int count) {
    list.resize(std::clamp(count, 0, static_cast<int>(list.size())));
    return list;
}

}  // namespace

void NormalBoardBuilder::CreatChess() {
    if (IsGuideLevel()) return CreatGuide();
    ResetTheContent();
    Scatter(CreatLevelChess());
}

ChessList NormalBoardBuilder::CreatLevelChess() {
    LevelModel& level = Level();
    if (level.levelFileChess.empty()) return AddTriples(FirstOf(PickEnableChess(Purpose::Normal), level.Amount()));

    ModelList entries = TaggedEntries();
    ModelPicking::AddSpinWhenDue(entries);
    // Counted after AddSpinWhenDue, which may change the entries, so the amount matches the
    // triples that are built.
    level.amount = static_cast<int>(entries.size());
    return AddTriples(entries);
}

void RewardCoinsBuilder::CreatChess() {
    // CheckWin knows coins by this id, so the coin model that PickEntries inserts has to be the
    // one listed as "coin".
    coinsHash = KindOf("coin");
    entries = PickEntries();
    if (App::Prefs().GetInt(kFirstCoinKey, 0) == 0) {
        Popups().OpenCollectCoinLevelTip();
        return;
    }
    ResetTheContent();
    CreatChessMethord();
}

ModelList RewardCoinsBuilder::PickEntries() {
    LevelModel& level = Level();
    if (!level.levelFileChess.empty()) {
        ModelList tagged = TaggedEntries();
        level.amount = static_cast<int>(tagged.size());
        return tagged;
    }

    // An amount of 10 gives thirds = 3: 9 picked models, the first replaced by a coin, and 18 more
    // coins in front. That makes 27 triples, 19 of them coins.
    const int thirds = level.Amount() / 3;
    if (thirds < 1) throw FatalError("a coin level needs an amount of at least 3");
    const std::string& coin = GameManager::Instance().coinModel;
    ModelList picked = FirstOf(PickEnableChess(Purpose::RewardCoin), 3 * thirds);
    if (!picked.empty()) picked.front() = coin;
    picked.insert(picked.begin(), 6 * thirds, coin);
    return picked;
}

// Empties `entries` as it reads them, so a second call adds nothing.
void RewardCoinsBuilder::CreatChessMethord() { Scatter(AddTriples(std::exchange(entries, {}))); }

void RewardCoinsBuilder::CheckWin() {
    const auto isCoin = [this](const Ref<ChessItem>& chess) { return chess->id == coinsHash; };
    if (std::ranges::none_of(allChess, isCoin)) GamePlay::Instance().OnGameOver(true);
    CheckOutPlane();
}

void RewardCoinBuffer::OutBufferBox() {
    StartRoutine(GameFailAnima({*this, [] { GamePlay::Instance().OnGameOver(true); }}));
}

void KeepDropBoardBuilder::CreatChess() {
    if (IsGuideLevel()) return CreatGuide();
    ResetTheContent();
    chessList = PickEnableChess(Purpose::KeepDrop);
    StartRoutine(CreatChessByProgress());
}

Routine KeepDropBoardBuilder::CreatChessByProgress() {
    Scatter(AddKinds(0, Level().Amount()));
    fullCreatCount = static_cast<int>(allChess.size());
    // With 90 objects there are 30 kinds and so 3 waves; fewer than 10 kinds bring none. The first
    // wave drops at 72 objects or fewer. Its 15 objects make 87, and the next one then waits for
    // 0.75 * 87, that is 65 or fewer.
    nowCreatCount = fullCreatCount / 3;
    wave = nowCreatCount / kKindsForEachWave;

    const GamePlay& play = GamePlay::Instance();
    for (float share = kFirstWaveShare; wave > 0;) {
        co_await Seconds(1);
        if (!play.IsPlaying() || play.WillPlayEnd() || share * fullCreatCount < std::ssize(allChess)) continue;
        // Lowered before the call, because CreatOneWaveChess works out its kinds from the waves
        // that remain.
        --wave;
        CreatOneWaveChess();
        share -= kWaveShareStep;
    }
}

void KeepDropBoardBuilder::CreatOneWaveChess() {
    ExDebug::Debug(fmt::format("继续添加砖块{}个，目前还差{}波掉落次数", kKindsInWave, wave), Color{1, 0, 1},
                   Tags::KeepDrop);
    Random& random = App::Rng();
    // Waves take their kinds from the far end inwards. After 30 first kinds and with 2 waves left,
    // this one starts at place 41, the next at 36 and the last at 31.
    for (const Ref<ChessItem>& chess : AddKinds(nowCreatCount + kKindsInWave * wave + 1, kKindsInWave)) {
        chess->GetNode().SetLocalScale(0.01f);
        Tween::Scale(chess->GetNode(), chess->originScale, 1);
        const Vec3 offset{random.Range(-1.35f, 1.35f), random.Range(0.5f, 2.0f), random.Range(-2.0f, 3.0f)};
        chess->SetPos(content->Position() + offset);
        // The far end of that range lies behind the top wall on a short screen.
        chess->CheckOutOfPlane();
    }
    fullCreatCount = static_cast<int>(allChess.size());
}

ChessList KeepDropBoardBuilder::AddKinds(int first, int count) {
    ChessList made;
    // Places past the end of the pick list are passed over, so a wave may be smaller than five
    // kinds or empty.
    for (int i = first; i < first + count && i < std::ssize(chessList); ++i) AddTriple(chessList[i], i, made);
    return made;
}

}  // namespace orvandel
