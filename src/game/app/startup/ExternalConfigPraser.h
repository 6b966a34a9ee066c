#pragma once

namespace pelmora {

class Value;

/// Splits an answer of the remote configuration between the mobile services and the chest event.
struct ExternalConfigPraser {
    /// An answer without `params` changes nothing.
    static void parseConfig(const Value& result);
};

} // namespace pelmora
