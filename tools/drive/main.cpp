/*
 * Reads the command line and either runs one subcommand or, when none is given, answers commands
 * from the standard input until it ends. The subcommands come from one table, which is walked
 * twice: before parsing to declare them and afterwards to find the one chosen. Both paths share
 * the Invocation that parsing fills.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/GameOptions.h"
#include "drive/Commands.h"
#include "drive/GameDriver.h"
#include "drive/Subcommands.h"
#include "engine/base/Split.h"
#include "engine/storage/Json.h"

namespace orvandel {
namespace {

/// Answers each line of the input with a line of JSON.
void Converse(const HarnessOptions& options) {
    GameDriver game(options);
    // A real server knows the player by the data folder's identifier, and lives by today's date.
    game.device.uniqueId = DesktopDevice(game.files).UniqueId();
    // Set once, before the launch, so the game starts on today's date.
    game.clock.Set(SystemClock().Now());
    game.Launch();
    // Blank lines get no answer. The flush after each reply matters when a program on the other
    // end of a pipe waits for it before it sends more.
    for (std::string line; std::getline(std::cin, line);)
        if (line.find_first_not_of(" \t\r") != line.npos) std::cout << WriteJson(RunCommand(game, line)) << std::endl;
}

void Declare(CLI::App& commandLine, const Subcommand& subcommand, Invocation& invocation) {
    CLI::App& parser = *commandLine.add_subcommand(std::string(subcommand.name), std::string(subcommand.description));
    // Lets options of the main command, such as --seed, stand after the subcommand's name too.
    parser.fallthrough();
    // Holds a reference that is used during parsing, so the invocation must outlive the parser.
    const auto take = [&invocation](const std::string& argument) { invocation.arguments.push_back(argument); };
    for (std::string_view parameter : SplitAt(subcommand.parameters, ' '))
        if (!parameter.empty()) parser.add_option_function<std::string>(std::string(parameter), take)->required();
}

}  // namespace
}  // namespace orvandel

int main(int argc, char** argv) {
    using namespace orvandel;
    CLI::App commandLine("Runs Orvandel on virtual time, without a window, by commands on the standard input.");
    GameOptions game;
    Invocation invocation;
    game.Declare(commandLine);
    commandLine.add_option("--seed", invocation.options.seed, "The same seed and input give the same run");
    commandLine.add_option("--only", invocation.only, "Narrows a subcommand to the names that contain this");
    commandLine.require_subcommand(0, 1);
    for (const Subcommand& subcommand : Subcommands()) Declare(commandLine, subcommand, invocation);
    try {
        commandLine.parse(argc, argv);
        HarnessOptions& options = invocation.options;
        options.data = game.data;
        options.settings = game.Settings();
        // Without a size on the command line the harness keeps its own default.
        options.size = game.Size().value_or(options.size);
        options.language = game.ChosenLanguage();
        options.developer = game.developer;
        for (const Subcommand& subcommand : Subcommands())
            if (commandLine.got_subcommand(std::string(subcommand.name)))
                return subcommand.run(invocation) ? EXIT_SUCCESS : EXIT_FAILURE;
        Converse(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Must come before the general handler, as this error is a std::exception too. A request
        // for help also arrives here, and exit() prints it and returns 0.
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
