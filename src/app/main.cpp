#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "app/GameOptions.h"
#include "app/StartScene.h"
#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/device/Device.h"
#include "engine/device/WallClock.h"
#include "engine/model/ModelLibrary.h"
#include "engine/net/HttpTransport.h"
#include "engine/storage/DataFolder.h"

namespace orvandel {
namespace {

std::unique_ptr<HttpTransport> MakeTransport(const Value& settings) {
    if (settings.IsNull()) return std::make_unique<OfflineTransport>();
    return std::make_unique<CurlTransport>();
}

/// The build lists the assets beside their folder, so that a lost one is named now and not in the middle of a game.
void CheckAssets() {
    const std::string list = Assets::TryRead(Assets::Root().string() + ".list").value_or("");
    for (std::string_view asset : SplitAt(list, '\n'))
        if (const auto path = Assets::Root() / asset; !std::filesystem::exists(path))
            throw FatalError(fmt::format("The asset {} is missing.", path.string()));
}

/// `started` turns true with the first frame.
void Play(const GameOptions& options, bool& started) {
    const Value settings = options.Settings();
    const std::optional<Language> language = options.ChosenLanguage();
    const std::optional<Vec2> size = options.Size();
    CheckAssets();

    DataFolder files(options.data.empty() ? DataFolder::DefaultPath() : std::filesystem::path(options.data));
    Window window(size);
    SystemClock clock;
    DesktopDevice device(files);
    OpenAlDevice sounds;
    const std::unique_ptr<HttpTransport> http = MakeTransport(settings);

    Application application(
        {files, clock, device, *http, sounds, settings, std::random_device()(), language, options.developer});
    window.ShareSize();
    BuildStartScene();
    std::jthread modelBuilder;
    window.Run(application, [&] {
        started = true;
        Log::Info("The first frame is shown.");
        // While the loading bar fills, so that no level has to wait for its models.
        modelBuilder = std::jthread(ModelLibrary::BuildAhead);
    });
}

}  // namespace
}  // namespace orvandel

int main(int argc, char** argv) {
    using namespace orvandel;
    CLI::App commandLine("Orvandel, a puzzle game of matching triples in 3D.");
    commandLine.set_version_flag("--version", fmt::format("{} {}", App::kName, App::kVersion));
    GameOptions options;
    options.Declare(commandLine);
    bool started = false;
    try {
        commandLine.parse(argc, argv);
        Play(options, started);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Started from a desktop's menu, the game has nobody to read that line.
        if (!started) Window::TellWhyItCannotStart(error.what());
        return EXIT_FAILURE;
    }
}
