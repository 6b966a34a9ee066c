#pragma once

#include "game/app/View.h"

namespace pelmora {

struct FriendData;

/// A row with a friend's picture, name and level.
class FriendCell2 : public View {
public:
    /// The record is needed only until the row is built. One without a name is given the name that the network knows.
    explicit FriendCell2(FriendData& person) : _person(person) {}

protected:
    void build() override;

private:
    void createPicture();

    FriendData& _person;
};

} // namespace pelmora
