#pragma once

#include "game/app/View.h"

#include <optional>

namespace pelmora {

class Image;

/// Chooses the tip that the gate shows, among those about things that the player has met.
struct GateFactory {
    /// The name of a movie in the gate's library; nothing for a beginner.
    static std::optional<std::string> getMovieStrByMaxDoneLevel(int levelNum);
};

/// Covers the stage while one screen gives way to the next. Touches pass through it.
class Gate : public View {
public:
    /// Stretches the time for which the gate covers the old screen.
    static constexpr double TIME = 1;

    EventSender<Gate> changeEvent{this};  ///< The change may go ahead.
    EventSender<Gate> destroyEvent{this}; ///< The gate has faded out.

    /// Fades the gate out.
    void resume();
    void destroy() override;

protected:
    void build() override;

private:
    std::shared_ptr<Movie> addMovie(const std::string& name, double y);
    void onCovered();

    std::shared_ptr<Image> _back;
    std::shared_ptr<DisplayObject> _loadingWord;
    std::shared_ptr<Movie> _baloon;
    std::shared_ptr<Movie> _tipMovie;
};

} // namespace pelmora
