#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Image;
class Text;
struct LevelModel;

struct ChangedToHardImages {
    Ref<Image> image;
    std::string sprite;
};

/// Restyles the screen on which it sits when the level is marked hard. The moving-chain game never is.
class BaseChangeHard : public Component {
public:
    Ref<Node> hardTitleGo;
    std::vector<ChangedToHardImages> needChangeList;
    Color hardOutLineColor, hardShadowColor;

protected:
    /// Goes by the level being played.
    void OnCreate() override;
    void RestyleFor(const LevelModel& level);
    virtual void ChangeImageToHard() = 0;
    virtual void ChangeAllImages();
    void ChangeTextShadowAndOutLine(std::span<const Ref<Text>> texts) const;
};

class ChangeHardTexts : public BaseChangeHard {
public:
    std::vector<Ref<Text>> texts;

private:
    void ChangeImageToHard() override;
};
class ChangeHard_LevelBoxOut final : public ChangeHardTexts {};
class ChangeHard_LevelTimeOut final : public ChangeHardTexts {};

class ChangeHardTitle : public BaseChangeHard {
public:
    Ref<Text> text;

private:
    void ChangeImageToHard() override;
};
class ChangeHard_LevelFailed final : public ChangeHardTitle {};
class ChangeHard_LevelPause final : public ChangeHardTitle {};

/// Goes by the level just won, since the level counter has already moved on.
class ChangeHard_OnLevelPass final : public BaseChangeHard {
public:
    Ref<Text> levelClearText;

private:
    void OnCreate() override;
    void ChangeImageToHard() override;
};

}  // namespace orvandel
