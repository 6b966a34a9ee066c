#pragma once

#include "base/Object.h"
#include "game/app/FriendData.h"

#include <functional>
#include <vector>

namespace pelmora {

/// Loads people's pictures, one after another.
class ImageLoader : public Object {
public:
    using Handler = std::function<void(const std::vector<FriendData>& loaded)>;

    /// Answers with those whose picture loaded, in order. A second call replaces a running one, which never answers.
    void loadImages(std::vector<FriendData> friendsToLoad, Handler callback);

private:
    struct Job;

    void loadNext();
    void onPicture(std::shared_ptr<Picture> picture);

    std::shared_ptr<Job> _job;
};

} // namespace pelmora
