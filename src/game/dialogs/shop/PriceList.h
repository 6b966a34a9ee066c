#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

// The store's prices, as the tables and the offers ask for them. Each gives nothing for a product that the store has
// not priced.

namespace pelmora {

std::optional<std::string> storePriceText(std::string_view productId);

/// Always above 0.
std::optional<double> storePrice(std::string_view productId);

/// "$1.99"
std::string dollarText(double dollars);

/// The row of a table with exactly this name, or null.
template <class Table>
const typename Table::value_type* findRow(const Table& table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &Table::value_type::name);
    return row == table.end() ? nullptr : &*row;
}

} // namespace pelmora
