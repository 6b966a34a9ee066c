#pragma once

#include <optional>
#include <string>

namespace pelmora {

/// The sale that is running now, as the remote configuration describes it. A count that it leaves out is 0.
struct SaleData {
    std::string product;
    int level = 0; ///< The lowest furthest-won level at which the offer shows.
    std::optional<std::string> text;
    std::optional<std::string> text2;
    std::optional<double> discount; ///< Percent.
    std::optional<double> newprice;
    std::optional<double> oldprice;
    int diamondCount = 0;
    int bomb1Count = 0;
    int bomb2Count = 0;
    int bomb3Count = 0;

    std::optional<std::string> price; ///< The store's text, once its prices are loaded.
    double timepassed = 0;            ///< Minutes.
    double timeremaining = 0;         ///< Minutes.
};

} // namespace pelmora
