#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace orvandel {

/// A map that keeps its entries in the order in which they came, for a record whose entries mean something by their
/// order. It is read and written as any map; a look-up walks the entries, so it suits a handful of them.
template <class Key, class Item>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Item;
    using value_type = std::pair<Key, Item>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, item] : entries) (*this)[key] = item;
    }

    /// The entry of that key, added at the end when there is none.
    Item& operator[](const Key& key) {
        if (const auto found = find(key); found != end()) return found->second;
        return entries.emplace_back(key, Item()).second;
    }
    iterator find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
    const_iterator find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace orvandel
