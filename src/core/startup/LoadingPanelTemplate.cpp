/*
 * Builds the loading screen under the given root (scenery, rays with the logo, a bar and two
 * labels) and hands the parts that turn, fill or fade to the component that drives them.
 */
#include "core/startup/OpenGamePanel.h"
#include "engine/app/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "widgets/Kit.h"

namespace orvandel {

void BuildLoadingPanel(Node& root) {
    auto& panel = root.Add<OpenGamePanel>();
    panel.canvasGroup = root.Add<CanvasGroup>();
    Layer(Scenery("scene/loading").Blocking(),
          Group(Icon("fx/rays", 1500).Tinted(kWhite.WithAlpha(0.35f)).Into(panel.lightTransform), Sparkles(1000, 520),
                Bobbing(Picture("art/logo")))
              .At(0, 350),
          ProgressBar(Tone::Gold, 820, 76).Wire("Fill", panel.progress).Pin(Edge::kBottom, 0, 105),
          Label("Loading...", 54, Theme::kOnDark).CenterOn(Edge::kBottom, 0, 232),
          Figure(std::string(App::kVersion), Theme::kSmallText).CenterOn(Edge::kBottom, 0, 58))
        .AddTo(root);
    // Empty at first, since OpenGamePanel tweens the fill up to 1 from wherever it stands.
    panel.progress->fillAmount = 0;
}

}  // namespace orvandel
