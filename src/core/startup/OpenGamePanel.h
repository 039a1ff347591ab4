#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "protocol/AnswerHead.h"
#include "protocol/Records.h"

namespace orvandel {

class CanvasGroup;
class Image;

/// The loading panel. It starts the services, fills its bar while the configuration is refreshed, and then builds the
/// home layout, registers the player and fades away.
class OpenGamePanel final : public Component {
public:
    /// Of the player's record, registration reads only the id and the nickname.
    using UserResponse = protocol::SelfRecord<int>;

    /// The server's answer to the classic layout's registration. Its code is not looked at.
    using UserResponseModel = protocol::AnswerWith<UserResponse, -1>;

    /// Raised once, when the home layout exists and the panel begins to fade.
    static inline StaticEvent<> OnAllInited;

    /// Puts the set-up of product analytics into the scene, once: the developer's or the players'.
    void InitThinkingPrefab();

    Template tdDevPrefab, tdReleasePrefab;
    Ref<Node> lightTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> progress;
    /// The home layouts with and without teams, and the node that holds the chosen one.
    Template newHomeUI, oldHomeUI;
    Ref<Node> prefabHolder;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnConfigFinish();
    void OnProgressFinish();
    void CheckFinish();
    void FinishLoading();
    void CreateHome(const Template& layout);

    bool thinkingInit = false;
    bool configFinish = false;
    bool progressFinish = false;
    bool isFinish = false;
};

void BuildLoadingPanel(Node& root);

}  // namespace orvandel
