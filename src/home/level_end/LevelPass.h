#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/StoredKeys.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class Image;
class ParticleSystem;
class Text;

/// The level-complete screen. The player takes what the level earned as it is, or multiplied after an ad, by the factor
/// on which a swinging pointer stopped. The first layout's pointer slides along a bar, the second's turns over a dial.
class LevelPass final : public Component {
public:
    static constexpr std::string_view noAdCountKey = StoredKeys::NoAdCount;
    static constexpr std::string_view LookAdsTodyDoubleStar = StoredKeys::LookAdsTodayDoubleStar;
    /// The seconds of one swing.
    static constexpr float timer = 0.8f;
    /// How far the bar's pointer swings to either side.
    static constexpr float kSwing = 400;

    /// The bar's zones from the outside in, each with the distance from the middle beyond which it begins.
    struct Zone {
        float beyond;
        int multiplier;
    };
    static constexpr Zone kZones[] = {{327, 2}, {217, 3}, {81, 4}, {0, 5}};

    /// Takes the amount from the level screen.
    void InitTheAttritube();

    Ref<Button> claimButton, watchADButton;
    /// In the place of both when the level earned nothing, which is neither claimed nor multiplied.
    Ref<Button> continueButton;
    /// A second button for the same ad; a layout may lack it.
    Ref<Button> watchADButtonSpin;
    Ref<Text> starCountText, adMultCount;
    std::string CoinSprite;
    Ref<Image> StarImage;
    /// Where coins land, on a counter that only coin rewards show; and where stars land.
    Ref<Node> targetTransform, StarTarget;
    Ref<Node> headTransform;
    Ref<Image> popupBg;
    /// What a coin reward, whose factor is fixed, does without.
    Ref<Node> DymicGo;

    // The second layout.
    bool isNewView = false;
    Ref<Node> zhiZhenRoot;
    /// The motion of `zhiZhenRoot`.
    Tween pointerTween;
    std::vector<Ref<Text>> coeTexts;
    Ref<ParticleSystem> particle;

private:
    /// What the level has paid so far. It outlives the screen, because an ad may report its reward late.
    struct Payout {
        bool isCoins = false;
        int paid = 0;

        /// Credits, without any show, what is missing from `total`.
        void TopUpTo(int total);
    };

    void OnCreate() override;
    void OnFrame() override { RefreshMultiplier(); }
    void StartPointer();
    void RefreshMultiplier();
    int DialMultiplier(size_t zone) const;

    void OnClaimClick();
    void ReportClaim() const;
    void OnWatchClick();
    void OnAdReward();
    void TakeChainReward(int total);
    void TakeLevelReward(int total);
    void FlyCoins(int amount, Callback<> landed);
    Routine CountUp(int total);
    void FinishAdReward();
    void DisableButtons();
    void ClosePanel();

    bool isCoinsLevel = false;
    /// An ad has already been watched here today, which raises the dial's factors.
    bool isDouble = false;
    bool isTaken = false;
    int medalStarCount = 0;
    int noadCount = 0;
    int RedwardMult = 2;
    Tween headerSeq;
    std::shared_ptr<Payout> payout = std::make_shared<Payout>();
};

void BuildLevelPass(Node& root);
void BuildLevelPassNew(Node& root);

}  // namespace orvandel
