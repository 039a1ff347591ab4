#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "protocol/Envelope.h"
#include "server/ServerConfig.h"

namespace orvandel::server {

/// Why the server cannot start, in words for whoever runs it.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server's files. Each is made when it is first missing, and none is ever replaced because it is damaged: that
/// would lock every player out. Failures throw `StartError`.
class DataFolder {
public:
    /// Refuses a folder that another server is using.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    ServerConfig LoadConfig() const;
    protocol::RsaKey LoadPrivateKey() const;
    protocol::EnvelopeSettings LoadEnvelopeSettings(const protocol::RsaKey& key) const;
    std::filesystem::path DatabasePath() const { return folder / "server.db"; }
    /// Makes the database and its journals readable by the owner alone, and creates the database so when it is missing.
    /// The journals that SQLite makes later take the database's mode.
    void KeepDatabasePrivate() const;
    /// The newest time stamp of each player, by which the server tells an old envelope; the owner's alone.
    std::filesystem::path StampLogPath() const { return folder / "stamps"; }

    std::filesystem::path ClientSettingsPath() const { return folder / "client-settings.json"; }
    void WriteClientSettings(const std::string& address, int port, const protocol::EnvelopeSettings& envelope) const;

private:
    std::filesystem::path folder;
    int lock = -1;
};

}  // namespace orvandel::server
