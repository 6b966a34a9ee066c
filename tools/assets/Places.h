#pragma once

namespace pelmora::assets {

/// Where this checkout keeps its content and cache, and where the typefaces were found.
extern const char* const CONTENT_FOLDER;
extern const char* const CACHE_FOLDER;
extern const char* const GAME_TYPEFACE;
extern const char* const PLAIN_TYPEFACE;

} // namespace pelmora::assets
