#pragma once

#include <cstddef>

// True when row i of a table keyed by an enumeration holds value i, for every row: a table that
// the code indexes by the value must follow the enumeration's order.
template <class Row, std::size_t N, class Enum> constexpr bool rowsFollowEnum(const Row (&rows)[N], Enum Row::*key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].*key != Enum(i))
            return false;
    }
    return true;
}
