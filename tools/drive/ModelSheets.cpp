/*
 * Fills sheets with up to 49 models each, lets the harness draw one frame and saves it as a
 * numbered PNG, until the names run out. A sheet is a canvas under the scene root that is
 * destroyed once its picture is taken, so it cannot show in the frame of the next one.
 */
#include "drive/ModelSheets.h"

#include <fmt/format.h>

#include "drive/Subcommands.h"
#include "engine/base/Assets.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "harness/Harness.h"
#include "play/catalogue/GetRotationTool.h"

namespace orvandel {
namespace {

// With the sheet's size below this gives each cell 320 by 160 pixels: 2240 / 7 and 1120 / 7.
constexpr int kColumns = 7, kRows = 7;
constexpr Vec2 kSheetPixels{2240, 1120};

/// A child that covers a share of its parent, from (0, 0) at the bottom left to (1, 1).
Node& AddPart(Node& parent, Vec2 min, Vec2 max) {
    Node& node = parent.AddChild();
    node.SetAnchors(min, max);
    return node;
}

// Places count row by row from the top left, while anchors count from the bottom. Place 9 is
// column 2 and row 7 - 1 - 1 = 5, so its cell spans (2/7, 5/7) to (3/7, 6/7).
void AddModel(Node& sheet, int place, const std::string& name) {
    const Vec2 grid(kColumns, kRows), corner(place % kColumns, kRows - 1 - place / kColumns);
    Node& cell = AddPart(sheet, corner / grid, (corner + 1.0f) / grid);
    cell.SetSizeDelta(Vec2(-8));
    cell.Add<Image>().color = Color::Hex(0xF3E2BF);

    const Mesh& mesh = ModelLibrary::Get(name);
    const Quat display = FromEuler(GetRotationTool::Instance().GetRotation(name));
    AddPart(cell, {0.02f, 0.2f}, {0.4f, 0.96f}).Add<MeshGraphic>(&mesh, display);
    // Spans 0.43 to 0.69 and 0.72 to 0.98, clear of the first picture, which ends at 0.4.
    for (float left : {0.43f, 0.72f})
        AddPart(cell, {left, 0.3f}, {left + 0.26f, 0.86f}).Add<MeshGraphic>(&mesh, App::Rng().Rotation());

    Text& label = AddPart(cell, {0, 0}, {1, 0.2f}).Add<Text>();
    label.SetText(name);
    label.SetStyle({.size = 30});
    label.color = Color::Hex(0x7A4A21);
}

}  // namespace

bool RunModelSheets(const Invocation& invocation) {
    const std::filesystem::path folder = invocation.arguments.at(0);
    Harness harness({.size = kSheetPixels, .seed = invocation.options.seed});
    harness.Launch();
    std::error_code reportedByTheFirstSheet;
    // Taking the error code keeps this from throwing. A folder that cannot be made shows when the
    // first picture fails to be written.
    std::filesystem::create_directories(folder, reportedByTheFirstSheet);

    const std::vector<std::string>& names = ModelLibrary::Names();
    int sheets = 0;
    // The inner loop moves `name` on, so 100 names give sheets of 49, 49 and 2.
    for (auto name = names.begin(); name != names.end();) {
        Node& sheet = Scene::Root().AddChild();
        sheet.Add<Canvas>();
        sheet.Add<Image>();
        for (int place = 0; place < kColumns * kRows && name != names.end(); ++place) AddModel(sheet, place, *name++);
        harness.Frame();
        const std::filesystem::path file = folder / fmt::format("models-{}.png", ++sheets);
        if (!harness.Shot(file)) throw FatalError(fmt::format("{} cannot be written.", file.string()));
        sheet.DestroyNow();
    }
    fmt::print("{} models on {} sheets in {}\n", names.size(), sheets, folder.string());
    return true;
}

}  // namespace orvandel
