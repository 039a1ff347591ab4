/*
 * Parses the table of display angles into a map from model name to Euler angles and answers
 * lookups from it. Parsing is strict: a malformed line or a repeated name throws with its line
 * number. Lookups are lenient: copy marks are stripped first, and an unknown name yields zero
 * angles.
 */
#include "play/catalogue/GetRotationTool.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/scene/PerRun.h"

namespace orvandel {
namespace {

constexpr std::string_view kTablePath = "levels/rotationConfig.txt";

PerRun<GetRotationTool> instance;

struct GameObjectInfo {
    std::string n;
    int x = 0, y = 0, z = 0;
};

// The text between the first colon and the next, if there is one: "{name:apple" gives "apple".
// Without a colon it is empty, which `ReadAngle` then refuses as a number.
std::string_view ValueOf(std::string_view item) {
    const std::vector<std::string_view> parts = SplitAt(item, ':');
    return parts.size() > 1 ? parts[1] : std::string_view();
}

bool ReadAngle(std::string_view item, int& degrees) {
    std::string digits(ValueOf(item));
    // The last item of a line brings the closing brace and perhaps a carriage return, as in
    // "305}\r".
    std::erase_if(digits, [](char c) { return c == '}' || c == '\r' || c == ' '; });
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, degrees);
    // The whole text must be used up, so "57.5" fails instead of passing as 57.
    return error == std::errc() && stop == end;
}

// Items count by position, whatever their labels: the name, then x, y and z. Items after the
// fourth are ignored.
std::optional<GameObjectInfo> ReadLine(std::string_view line) {
    const std::vector<std::string_view> items = SplitAt(line, ',');
    if (items.size() < 4) return std::nullopt;
    GameObjectInfo info{std::string(ValueOf(items[0]))};
    if (!ReadAngle(items[1], info.x) || !ReadAngle(items[2], info.y) || !ReadAngle(items[3], info.z)) return {};
    return info;
}

}  // namespace

GetRotationTool& GetRotationTool::Instance() { return *instance; }

GetRotationTool::GetRotationTool() : GetRotationTool(Assets::Read(kTablePath)) {}

GetRotationTool::GetRotationTool(std::string_view table) {
    int lineNumber = 0;
    for (std::string_view line : SplitAt(table, '\n')) {
        // Counted before blank lines are skipped, so that an error names the line as an editor
        // shows it.
        ++lineNumber;
        if (line.empty() || line == "\r") continue;
        const std::optional<GameObjectInfo> info = ReadLine(line);
        if (!info) throw ContentError(kTablePath, lineNumber, "expected a name and three whole angles");
        // `emplace` keeps the first entry and reports the clash, which makes a duplicate an error
        // rather than a silent choice.
        if (!dict.emplace(info->n, Vec3(info->x, info->y, info->z)).second) {
            throw ContentError(kTablePath, lineNumber, info->n + " has a rotation already");
        }
    }
}

Vec3 GetRotationTool::GetRotation(std::string_view name) const {
    const std::string model = WithoutClone(name);
    if (const auto found = dict.find(model); found != dict.end()) return found->second;
    Log::Warning(fmt::format("你输入的名字有误！{}", model));
    return Vec3(0);
}

std::string WithoutClone(std::string_view name) {
    constexpr std::string_view kMark = "(Clone)";
    std::string plain(name);
    // Removes every mark, since a copy of a copy carries several: "apple(Clone)(Clone)" becomes
    // "apple".
    for (size_t at; (at = plain.find(kMark)) != plain.npos;) plain.erase(at, kMark.size());
    return plain;
}

}  // namespace orvandel
