#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace orvandel {

class Image;
class Text;
struct BoosterRules;

/// A booster button: locked until its level, free the first time, then paid from the player's stock. The five kinds
/// differ in a row of rules and in what they do.
class BasePropBtn : public Component {
public:
    void Press();
    /// Shows the stock.
    void RefreshProp();
    /// Chooses among the locked, the free and the counted look.
    void InitUI();
    virtual void RefreshUI() { InitUI(); }

    bool IsUnlock() const;
    bool IsFirstUse() const;
    int PropCount() const;
    virtual int UnlcokLevel() const;
    std::string_view FirstPlayerPrefKey() const;

    /// Has the child "Icon", which bounces as a hint.
    Ref<Node> unlockObj;
    Ref<Node> lockObj, freeIcon, countObj;
    Ref<Text> lockText, countText;

protected:
    explicit BasePropBtn(const BoosterRules& rules) : rules(rules) {}

    /// Applies the booster; false when it found nothing to do.
    virtual bool FunctionAction() = 0;
    Routine FunctionLock(float time);
    bool GiveTip();
    /// On the level that unlocks the booster, shows its tutorial until the free use is taken. True while it shows.
    bool RunTutorial(int step);

    /// Resting after a use.
    bool functionTime = false;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Init();
    bool IsGated() const;
    void NotEnough() const;
    void Use() const;

    const BoosterRules& rules;
};

class PropBtnTip final : public BasePropBtn {
public:
    PropBtnTip();
    int UnlcokLevel() const override { return unlockLevel; }

    int unlockLevel;

private:
    bool FunctionAction() override { return GiveTip(); }
};

class PropBtnTipNew final : public BasePropBtn {
public:
    static inline PerRun<bool> isShowHelping;

    PropBtnTipNew();
    void RefreshUI() override;

private:
    bool FunctionAction() override { return GiveTip(); }
};

class PropBtnFreeze final : public BasePropBtn {
public:
    PropBtnFreeze();

    /// The clock dims it during a freeze.
    Ref<Image> freezeImg;

private:
    bool FunctionAction() override;
};

class PropBtnRecall final : public BasePropBtn {
public:
    PropBtnRecall();

private:
    bool FunctionAction() override;
};

class PropBtnWind final : public BasePropBtn {
public:
    static inline PerRun<bool> isShowHelping;

    PropBtnWind();
    void RefreshUI() override;

private:
    bool FunctionAction() override;
};

}  // namespace orvandel
