#pragma once

#include "platform/Value.h"

namespace pelmora {

class CloudStore;

/// Runs one of the cloud's functions and gives its result. server/functions.js holds the same ones.
Value runCloudFunction(CloudStore& store, const std::string& name, const Value& arguments);

} // namespace pelmora
