#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/UserData.h"
#include "engine/scene/Ref.h"

namespace orvandel {

class Preferences;

/// "userInfo.dat", with a copy beside it against the day it is damaged.
class UserDataFile {
public:
    /// Nothing for a fresh install, which has neither the file nor its copy. A damaged file is kept as
    /// "userInfo.dat.bad", and the copy, if that is any good, is read in its place, as it is for a missing file; when
    /// it is not, what can be read of the damaged file is, and when nothing can, `IsLost` holds. A file is damaged when
    /// it cannot be read, names a member that the record does not have, or lacks one that its copy has. A record that
    /// a kill kept from its file is written out first.
    std::optional<UserData> Read();
    /// Whether the last read found a record and nothing of it could be read.
    bool IsLost() const { return lost; }
    /// Whether the last read took the copy in place of the file.
    bool WasRestored() const { return restored; }
    /// Leaves alone a file that already holds this. While a batch of preferences is open, the record is kept among
    /// them and reaches its file once they are stored, so that a kill keeps it and what paid for it, or neither.
    void Write(const UserData& data);

private:
    /// Whether `bytes` hold a record of members the game knows, and every one of them that `copy` holds.
    static bool IsWhole(std::string_view bytes, std::string_view copy);
    /// True when the file itself took the bytes.
    bool WriteFiles(const std::string& bytes);
    /// Writes the record that waits in the preferences, if one does and its file still holds what it was kept to
    /// replace.
    void WriteHeldBack();
    /// Drops the record that waits in the preferences.
    static void Forget(Preferences& preferences);

    std::string fileBytes;
    std::string copyBytes;
    bool lost = false;
    bool restored = false;
    bool writeDue = false;  ///< A record waits in the preferences for the batch to be stored.
    Object lifetime;        ///< Owns the write that waits for the preferences.
};

}  // namespace orvandel
