#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvandel::server {

/// Players or teams in board order, for the world and for each country. SQL can find a rank only by counting every
/// row above it; here it is a binary search, for eight bytes an entry and board.
class Ranking {
public:
    struct Entry {
        int32_t level = 0, id = 0;

        /// The higher level comes first, and the older id among equals.
        bool operator<(const Entry& other) const { return level != other.level ? level > other.level : id < other.id; }
    };
    using Board = std::span<const Entry>;

    /// A change of level; without `from` the entry is new, and without `to` it goes.
    struct Move {
        int64_t id = 0;
        std::string country;
        std::optional<int64_t> from, to;
    };

    void Apply(const Move& move);

    Board World() const { return world; }
    Board Country(const std::string& country) const;

    /// Counted from 0.
    static std::optional<size_t> RankOn(Board board, int64_t id, int64_t level);

private:
    std::vector<Entry> world;
    std::map<std::string, std::vector<Entry>> countries;
};

}  // namespace orvandel::server
