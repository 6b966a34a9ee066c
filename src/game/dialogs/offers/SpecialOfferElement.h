#pragma once

#include "game/app/View.h"

#include <string>

namespace pelmora {

/// One kind of goods in an offer. Set all three fields, call `create`, and place its `content`.
class SpecialOfferElement : public View {
public:
    std::string itemName = "?";
    std::string iconName = "?";
    int itemCount = -1;

    void create();
};

} // namespace pelmora
