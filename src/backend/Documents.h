#pragma once

// The JSON files that the embedded servers share with the real one, built into the program.

namespace pelmora::documents {

extern const char* const SCHEMA;        ///< server/schema.json
extern const char* const CONFIGURATION; ///< content/cloud/config.json
extern const char* const FRIENDS;       ///< content/cloud/friends.json

} // namespace pelmora::documents
