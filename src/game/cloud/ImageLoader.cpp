/*
 * Fetches and decodes pictures one at a time, then answers once with the people whose picture came
 * through. loadNext requests the picture at the job's index, and onPicture steps the index and
 * calls loadNext again until the list ends. All state of a run sits in its Job.
 */
#include "game/cloud/ImageLoader.h"

#include "base/Callback.h"
#include "base/Text.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Web.h"

namespace pelmora {

namespace {

/// The address comes from a server, which must not be able to make the game read a local file.
bool isWebAddress(const std::string& address) {
    const std::string lowered = toLower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

} // namespace

struct ImageLoader::Job : Object {
    std::vector<FriendData> people;
    Handler callback;
    std::size_t index = 0;
    std::vector<FriendData> loaded;
};

void ImageLoader::loadImages(std::vector<FriendData> friendsToLoad, Handler callback) {
    _job = make<Job>();
    _job->people = std::move(friendsToLoad);
    _job->callback = std::move(callback);
    loadNext();
}

void ImageLoader::loadNext() {
    // People without a web address, an empty one included, are passed over and do not appear in
    // the answer.
    while (_job->index < _job->people.size() && !isWebAddress(_job->people[_job->index].pictureURL)) {
        ++_job->index;
    }
    if (_job->index == _job->people.size()) {
        // The job is detached first, so the callback may start another load on this loader. A list
        // with nothing to fetch gets here before loadImages returns.
        const auto job = std::exchange(_job, nullptr);
        job->callback(job->loaded);
        return;
    }
    // The answers belong to the job, so those of a replaced one come to nothing.
    const Graphics::PictureHandler onDecoded =
        weakly(_job.get(), [this](std::shared_ptr<Picture> picture) { onPicture(std::move(picture)); });
    platform().web->send({.url = _job->people[_job->index].pictureURL}, [onDecoded](const WebResponse& response) {
        if (response.isSuccess()) {
            platform().graphics->decodePictureLater(response.body, onDecoded);
        } else {
            // A failed request takes the same path as an undecodable picture, so the run goes on
            // with the next person.
            onDecoded(nullptr);
        }
    });
}

void ImageLoader::onPicture(std::shared_ptr<Picture> picture) {
    const FriendData& person = _job->people[_job->index++];
    if (picture) {
        // Members not named here, such as pictureURL, keep their defaults.
        _job->loaded.push_back({.id = person.id,
                                .playerId = person.playerId,
                                .bitmap = std::move(picture),
                                .maxDoneLevel = person.maxDoneLevel,
                                .name = person.name});
    }
    loadNext();
}

} // namespace pelmora
