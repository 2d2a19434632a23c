#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <numeric>
#include <utility>

namespace zorvalta {

/// A fixed array whose items go by the numbers First to Last.
template <class Item, int First, int Last>
class Numbered {
public:
    Numbered() = default;

    /// Builds item n in place as make(n), so the items need not be movable: controls are not.
    template <std::invocable<int> Make>
    explicit Numbered(Make make) : Numbered(make, std::make_integer_sequence<int, count>{}) {}

    Item& operator[](int number) { return items_.at(static_cast<std::size_t>(number - First)); }
    const Item& operator[](int number) const { return items_.at(static_cast<std::size_t>(number - First)); }

    /// First to Last, for a loop that needs to know which item it is at.
    auto numbers() const {
        std::array<int, count> all{};
        std::iota(all.begin(), all.end(), First);
        return all;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static constexpr int count = Last - First + 1;

    template <class Make, int... Offsets>
    Numbered(Make& make, std::integer_sequence<int, Offsets...> /*offsets*/) : items_{make(First + Offsets)...} {}

    std::array<Item, count> items_{};
};

} // namespace zorvalta
