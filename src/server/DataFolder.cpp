/*
 * Locks the data folder for one server, and loads the files in it or first creates them. The
 * loaders share Load, which has WriteWhole put a missing file in place and then reads it back, so
 * fresh text passes the same parser as old. The private key has to be loaded before the envelope
 * settings, which are made from its public half and checked against it.
 */
#include "server/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace orvandel::server {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr mode_t kPrivate = 0600, kReadable = 0644;

// Takes the error as an argument because cleaning up, such as a close, may change errno before the
// message is made.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw StartError(fmt::format("Cannot {} {}: {}.", action, path.string(), std::generic_category().message(error)));
}

/// A reader sees the old file or the whole new one, and the new one never has a wider mode than `mode`.
void WriteWhole(const fs::path& path, std::string_view text, mode_t mode) {
    const fs::path draft = path.string() + ".new";
    // A draft left by an interrupted run would make O_EXCL fail, and reusing it would keep its old
    // mode.
    unlink(draft.c_str());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) Fail("write", path, errno);
    errno = ENOSPC;  // What a short write means; it sets no error of its own.
    // The order matters: the bytes reach the disk before the rename gives them the real name, so a
    // crash cannot leave that name on a half-written file.
    const bool done = write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0 &&
                      rename(draft.c_str(), path.c_str()) == 0;
    const int error = errno;
    close(file);
    if (!done) Fail("write", path, error);
}

// The mode applies just when the file is created; an existing one keeps its own.
auto Load(const fs::path& path, mode_t mode, auto makeText, auto parse) {
    // Writes on ENOENT alone. Any other failure, such as a forbidden folder, falls through to the
    // read below and is reported there.
    if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) WriteWhole(path, makeText(), mode);
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("read", path, errno);
    try {
        return parse(std::string(std::istreambuf_iterator<char>(file), {}));
    } catch (const std::exception& fault) {
        throw StartError(fmt::format("Cannot use {}: {}.", path.string(), fault.what()));
    }
}

}  // namespace

DataFolder::DataFolder(fs::path path) : folder(std::move(path)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.value());
    // Close-on-exec keeps a child process from inheriting the descriptor, and with it the lock.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) Fail("open", folder, errno);
    // Does not wait for the other server. The kernel drops the lock when its holder ends, even by
    // a crash, so no stale lock has to be cleared by hand.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws.
        close(lock);
        throw StartError(fmt::format("Another server is already using {}.", folder.string()));
    }
}

DataFolder::~DataFolder() { close(lock); }

ServerConfig DataFolder::LoadConfig() const {
    return Load(folder / "server.json", kReadable, ServerConfig::DefaultText, ServerConfig::Parse);
}

protocol::RsaKey DataFolder::LoadPrivateKey() const {
    const auto generate = [] { return protocol::RsaKey::Generate().PrivatePem(); };
    return Load(folder / "private-key.pem", kPrivate, generate, protocol::RsaKey::FromPrivatePem);
}

protocol::EnvelopeSettings DataFolder::LoadEnvelopeSettings(const protocol::RsaKey& key) const {
    const auto generate = [&] { return protocol::EnvelopeSettings::Generate(key.PublicPem()).ToJson().dump(2) + '\n'; };
    return Load(folder / "envelope.json", kReadable, generate, [&](const std::string& text) {
        const auto settings = protocol::EnvelopeSettings::FromJson(Json::parse(text));
        // A private key that was replaced or restored by itself is caught here, at the start.
        if (settings.publicKey != key.PublicPem())
            throw std::runtime_error("its key is not the one in private-key.pem");
        return settings;
    });
}

// Must run before the database is opened: closing any descriptor of a file drops the locks that
// the process holds on it, SQLite's included.
void DataFolder::KeepDatabasePrivate() const {
    const fs::path database = DatabasePath();
    const int file = open(database.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kPrivate);
    if (file < 0) Fail("create", database, errno);
    // The mode given to open counts only for a new file, so an existing one is narrowed here.
    const bool narrowed = fchmod(file, kPrivate) == 0;
    const int error = errno;
    close(file);
    if (!narrowed) Fail("protect", database, error);
    for (const char* journal : {"-wal", "-shm"}) {
        const fs::path path = database.string() + journal;
        if (chmod(path.c_str(), kPrivate) != 0 && errno != ENOENT) Fail("protect", path, errno);
    }
}

void DataFolder::WriteClientSettings(const std::string& address, int port,
                                     const protocol::EnvelopeSettings& envelope) const {
    const auto url = [&](std::string_view host) {
        // An IPv6 host needs brackets, or its colons would run into the one before the port.
        return host.find(':') == host.npos ? fmt::format("http://{}:{}", host, port)
                                           : fmt::format("http://[{}]:{}", host, port);
    };
    const bool onLoopback = address == "127.0.0.1" || address == "0.0.0.0";
    const Json settings = {
        {"api_url", onLoopback ? url("127.0.0.1") : url(address)},
        {"team_api_url", onLoopback ? url("localhost") : url(address)},
        {"envelope", envelope.ToJson()},
    };
    WriteWhole(ClientSettingsPath(), settings.dump(2) + '\n', kReadable);
}

}  // namespace orvandel::server
