#pragma once

#include <optional>
#include <string>

#include "core/data/UserData.h"

namespace orvandel {

/// "userInfo.dat", with a copy beside it against the day it is damaged.
class UserDataFile {
public:
    /// Nothing when there is no file. A damaged one is set aside as "userInfo.dat.bad", and the copy, if that is any
    /// good, is read in its place; when it is not, `IsLost` holds.
    std::optional<UserData> Read();
    /// Whether the last read found a record and nothing of it could be read.
    bool IsLost() const { return lost; }
    /// Leaves alone a file that already holds this.
    void Write(const UserData& data);

private:
    std::string fileBytes;
    std::string copyBytes;
    bool lost = false;
};

}  // namespace orvandel
