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
    /// Nothing when there is no file. A damaged one is set aside as "userInfo.dat.bad", and the copy, if that is any
    /// good, is read in its place; when it is not, `IsLost` holds. A record that a kill kept from its file is written
    /// out first.
    std::optional<UserData> Read();
    /// Whether the last read found a record and nothing of it could be read.
    bool IsLost() const { return lost; }
    /// Leaves alone a file that already holds this. While a batch of preferences is open, the record is kept among
    /// them and reaches its file once they are stored, so that a kill keeps it and what paid for it, or neither.
    void Write(const UserData& data);

private:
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
    bool writeDue = false;  ///< A record waits in the preferences for the batch to be stored.
    Object lifetime;        ///< Owns the write that waits for the preferences.
};

}  // namespace orvandel
