// The lists of timers, tweens and frame listeners keep their entries boxed, so that a running
// callback stays put while others add entries, mark dead entries at once and erase them only
// between runs. These are the list operations they share; `alive` says which entries count.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace sw {

template <typename T>
using BoxedEntries = std::vector<std::unique_ptr<T>>;

// Erases the entries `alive` refuses, keeping the order of the others. The dead are destroyed
// only after the list is whole again: a captured object's destructor may add or cancel entries.
template <typename T, typename Alive>
void sweepDead(BoxedEntries<T>& entries, Alive alive) {
    const auto firstDead = std::stable_partition(
        entries.begin(), entries.end(), [&](const std::unique_ptr<T>& e) { return alive(*e); });
    BoxedEntries<T> dead(std::make_move_iterator(firstDead),
                         std::make_move_iterator(entries.end()));
    entries.erase(firstDead, entries.end());
}

// Whether the entry of `id` is there and alive.
template <typename T, typename Id, typename Alive>
bool aliveEntry(const BoxedEntries<T>& entries, Id id, Alive alive) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::unique_ptr<T>& e) { return e->id == id && alive(*e); });
}

template <typename T, typename Alive>
std::size_t countAlive(const BoxedEntries<T>& entries, Alive alive) {
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [&](const std::unique_ptr<T>& e) { return alive(*e); }));
}

}  // namespace sw
