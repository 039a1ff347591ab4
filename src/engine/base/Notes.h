#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace orvandel {

/// What a stand-in was asked for, oldest first, for a test to read. A long run keeps only the latest of them, so that
/// a bot may play for hours in one process without its memory growing.
template <class T>
class Notes {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;
    static constexpr size_t kMost = 4096;

    void Add(T note) {
        if (notes.size() == kMost) notes.pop_front();
        notes.push_back(std::move(note));
    }
    void clear() { notes.clear(); }

    auto begin() const { return notes.begin(); }
    auto end() const { return notes.end(); }
    size_t size() const { return notes.size(); }
    bool empty() const { return notes.empty(); }

private:
    std::deque<T> notes;
};

}  // namespace orvandel
