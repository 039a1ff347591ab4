#include <fmt/format.h>
#include <malloc.h>
#include <sqlite3.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/Server.h"

int main(int argc, char** argv) {
    orvandel::server::ServerOptions options;
    CLI::App app("The game server of Orvandel: teams, leaderboards, activities and remote configuration.");
    app.add_option("--data", options.dataFolder, "Folder for the keys, server.json and the database")
        ->required()
        ->type_name("DIR");
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--listen", options.address, "Address to listen on")->type_name("ADDRESS")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Otherwise the memory of each long answer goes back to the system and is faulted in again for the next one.
    for (const int threshold : {M_MMAP_THRESHOLD, M_TRIM_THRESHOLD}) mallopt(threshold, 1 << 20);
    // Keeping these statistics would make every allocation of every connection take one lock.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

    // Blocked before any thread starts, so that they reach nobody but the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const orvandel::server::Server server(options);
        fmt::print("Listening on {} port {}. The game's settings are in {}.\n", options.address, server.Port(),
                   server.ClientSettingsPath().string());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
