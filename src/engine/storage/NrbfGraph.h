#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/NrbfFormat.h"

namespace orvandel::nrbf {

class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ObjectId {
    int32_t number = 0;
};

/// A member's or an item's content.
using Cell = std::variant<std::monostate, bool, int64_t, float, double, ObjectId>;

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<Primitive> primitives;  ///< `None` for a member that is a record of its own.
};

struct Object {
    enum class Kind { String, Array, Instance };

    Kind kind = Kind::String;
    std::string_view text;
    const ClassLayout* layout = nullptr;
    std::vector<Cell> cells;
};

/// The objects of a file, whatever their classes, with references left as numbers. It points into the file's bytes.
struct Graph {
    ObjectId root;
    std::map<int32_t, ClassLayout> layouts;
    std::map<int32_t, Object> objects;
};

/// Throws `DamagedFile`. No length in the file is trusted, so memory and stack stay bounded.
Graph ParseGraph(std::string_view bytes);

}  // namespace orvandel::nrbf
