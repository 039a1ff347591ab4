/*
 * Keeps the world's board and each country's sorted by putting every move through both. Reposition
 * finds the old and the new place by binary search, then inserts, erases or shifts. Boards are
 * handed out as views, which the next Apply may invalidate.
 */
#include "server/store/Ranking.h"

#include <algorithm>

namespace orvandel::server {
namespace {

Ranking::Entry EntryOf(int64_t id, int64_t level) { return {static_cast<int32_t>(level), static_cast<int32_t>(id)}; }

void Reposition(std::vector<Ranking::Entry>& board, const Ranking::Move& move) {
    // The old level must be the one on the board, since the search goes by it.
    const auto rank = move.from ? Ranking::RankOn(board, move.id, *move.from) : std::nullopt;
    if (!move.to) {
        if (rank) board.erase(board.begin() + *rank);
        return;
    }

    const Ranking::Entry entry = EntryOf(move.id, *move.to);
    const auto place = std::lower_bound(board.begin(), board.end(), entry);
    if (!rank) {
        board.insert(place, entry);
        return;
    }

    // Only the entries between the old place and the new one shift.
    const auto old = board.begin() + *rank;
    // The new place was sought with the old entry still there. On levels 9, 7, 5, 3, a rise from 3
    // to 8 lands on index 1; a fall from 9 to 4 finds index 3 but lands on 2.
    if (place <= old) {
        std::move_backward(place, old, old + 1);
        *place = entry;
    } else {
        *std::move(old + 1, place, old) = entry;
    }
}

}  // namespace

void Ranking::Apply(const Move& move) {
    Reposition(world, move);
    Reposition(countries[move.country], move);
}

Ranking::Board Ranking::Country(const std::string& country) const {
    const auto board = countries.find(country);
    return board == countries.end() ? Board() : Board(board->second);
}

std::optional<size_t> Ranking::RankOn(Board board, int64_t id, int64_t level) {
    const auto place = std::lower_bound(board.begin(), board.end(), EntryOf(id, level));
    if (place == board.end() || place->id != id) return std::nullopt;
    return place - board.begin();
}

}  // namespace orvandel::server
