#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/Language.h"

namespace orvandel {

/// The developer's overlay: switch the language, end the level, delete the saved data. Only a scene that was started
/// with `--developer` carries it.
class TestScript final : public Component {
public:
    /// Adds a line to the overlay's text panel.
    static void DebugOnTest(std::string_view text);
    /// Deletes the preferences and the saved records. The running game keeps what it has loaded.
    static void ResetAll();
    static void ResetLocalFile(std::string_view filePath);

    /// These two step through the languages, and give the one that they arrive at.
    Language Next();
    Language Last();

private:
    static inline PerRun<std::string> debug;

    void OnFirstFrame() override;
    void OnFrame() override;

    Language ChangeIndex(int newIndex);
    /// A button of the overlay's grid, which is eight columns wide.
    bool Clicked(int row, int column, std::string_view label, int columns = 2) const;
    void DrawButtons();
    void DrawDebugPanel();

    bool isShowTest = false;
    bool isShowDebug = false;
    int yOffect = 0;
    int index = 0, nextIndex = 1, lastIndex = 2;
    Vec2 scrollViewVector{0};
};

}  // namespace orvandel
