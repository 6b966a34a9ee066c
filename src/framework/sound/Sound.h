/*
 * Lists the sounds and music pieces as compile-time constants, each carrying nothing but a file
 * name. The audio managers take these constants, and `AudioEmitter` turns the name into a path,
 * with one folder for effects and another for music. Nothing in the type tells the two kinds
 * apart, so the caller has to hand each constant to the right manager.
 */
#pragma once

#include <string_view>

namespace pelmora {

/// Stands for one sound effect or piece of music; the name is that of its file.
struct SoundClass {
    // Only a view, so the characters must outlive each copy. The literals below last for the whole
    // run; a name built in a temporary string would not.
    std::string_view name;

    // Compares the text of the names, not addresses. `MusicManager` recognises the current piece
    // by it and `SoundManager` finds a playing sound by it, so two constants with one name would
    // count as the same sound.
    friend constexpr bool operator==(SoundClass, SoundClass) = default;
};

/// Everything that can be heard.
namespace Sound {

// Interface
inline constexpr SoundClass ClickS{"ClickS"};
// The string, not the identifier, picks the file: this one becomes
// `assets/sounds/DialogAppearingS.ogg`.
inline constexpr SoundClass DialogAppearingS{"DialogAppearingS"};
inline constexpr SoundClass DialogAppearing2S{"DialogAppearing2S"};
inline constexpr SoundClass DialogDisappearingS{"DialogDisappearingS"};
inline constexpr SoundClass GateEndS{"GateEndS"};
inline constexpr SoundClass BuyS{"BuyS"};
inline constexpr SoundClass BuyBoostersS{"BuyBoostersS"};
inline constexpr SoundClass AddBoosterS{"AddBoosterS"};

// Moves and matches
inline constexpr SoundClass ChangeTilesS{"ChangeTilesS"};
inline constexpr SoundClass BadMoveS{"BadMoveS"};
inline constexpr SoundClass ReplaceFiguresS{"ReplaceFiguresS"};
inline constexpr SoundClass Match1S{"Match1S"};
inline constexpr SoundClass Match2S{"Match2S"};
inline constexpr SoundClass Match3S{"Match3S"};
inline constexpr SoundClass Match4S{"Match4S"};
inline constexpr SoundClass Match5S{"Match5S"};
inline constexpr SoundClass TileOnPlace1S{"TileOnPlace1S"};
inline constexpr SoundClass TileOnPlace2S{"TileOnPlace2S"};
inline constexpr SoundClass TileOnPlace3S{"TileOnPlace3S"};
inline constexpr SoundClass TileOnPlace4S{"TileOnPlace4S"};
inline constexpr SoundClass TileOnPlace5S{"TileOnPlace5S"};

// Obstacles and boosters
inline constexpr SoundClass LockBreaking1S{"LockBreaking1S"};
inline constexpr SoundClass RockBreaking1S{"RockBreaking1S"};
inline constexpr SoundClass RockBreaking2S{"RockBreaking2S"};
inline constexpr SoundClass RockBreaking3S{"RockBreaking3S"};
inline constexpr SoundClass RockBreaking4S{"RockBreaking4S"};
inline constexpr SoundClass RockBreaking5S{"RockBreaking5S"};
// The underscores belong to the file name and have to stay in the string.
inline constexpr SoundClass Match_BreakCaram_Snd{"Match_BreakCaram_Snd"};
inline constexpr SoundClass Match_Zephyr_Snd{"Match_Zephyr_Snd"};
inline constexpr SoundClass NutDropDown_Snd{"NutDropDown_Snd"};
inline constexpr SoundClass PutBonusS{"PutBonusS"};
inline constexpr SoundClass BombS{"BombS"};
inline constexpr SoundClass ArrowS{"ArrowS"};
inline constexpr SoundClass ColorBombS{"ColorBombS"};

// The course of a level
inline constexpr SoundClass TaskS{"TaskS"};
inline constexpr SoundClass TaskCompleteS{"TaskCompleteS"};
inline constexpr SoundClass TimeBackS{"TimeBackS"};
inline constexpr SoundClass PinkLineS{"PinkLineS"};
inline constexpr SoundClass CatWin1S{"CatWin1S"};
inline constexpr SoundClass CatWin2S{"CatWin2S"};
inline constexpr SoundClass CatWin3S{"CatWin3S"};
inline constexpr SoundClass CatFail1S{"CatFail1S"};
inline constexpr SoundClass CatFail2S{"CatFail2S"};

// Chest event
inline constexpr SoundClass Candy_break_flyS{"Candy_break_flyS"};
inline constexpr SoundClass Candy_enrollmentS{"Candy_enrollmentS"};
inline constexpr SoundClass Chest_openingS{"Chest_openingS"};
inline constexpr SoundClass Complete_event_levelS{"Complete_event_levelS"};

// Music
inline constexpr SoundClass MenuS{"MenuS"};
// Goes through `musicPath()`, which gives `assets/assets_android_only/ogg/GamePlayS.ogg`;
// `playSound()` would look for it in the effects folder instead.
inline constexpr SoundClass GamePlayS{"GamePlayS"};

} // namespace Sound

} // namespace pelmora
