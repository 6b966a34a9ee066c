#pragma once

#include <string>

namespace pelmora {

/// What a Connect button does: starts the social login, noting the place where it began unless that is empty.
/// There is no login before the privacy policy is accepted; the player is then asked again, and the answer is false.
bool startSocialLogin(const std::string& location = {});

/// Gives the reward for connecting to a player who has never had it.
void rewardFirstConnection();

} // namespace pelmora
