#pragma once

#include "game/screens/Screen.h"

namespace pelmora {

/// Plays the two illustrated stories, whose episodes the player may step through.
class StoryScreen : public Screen {
public:
    enum Showing {
        FIRST_SHOW = 1,   ///< Cannot be skipped, hides the banner and leads into level 1.
        NEED_TO_SHOW = 2, ///< Leads to the level map.
        DEFAULT_SHOW = 3, ///< Returns to the main menu.
    };

    explicit StoryScreen(Showing showState = DEFAULT_SHOW) : Screen(ScreenNames::STORY_SCREEN), _showState(showState) {}

    void add() override;

    // Both count from 1, and are 0 until the first story starts.
    [[nodiscard]] int story() const { return _story; }
    [[nodiscard]] int episode() const { return _episode; }

protected:
    void createBackGround() override;

private:
    void addButton(const char* textKey, double x, void (StoryScreen::*handler)());
    void startStory(int story);
    void placeMovie();

    void onLabelPassed(Movie* movie, const std::string& label);
    void onNextStory();
    void onSkipStory();
    void onEndStory();
    void onEndAllStorys();

    [[nodiscard]] bool isPlaying() const { return _movie && !_hasEnded; }

    const Showing _showState;
    std::shared_ptr<Movie> _movie;
    int _story = 0;
    int _episode = 0;
    bool _hasEnded = false;
};

} // namespace pelmora
