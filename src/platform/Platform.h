#pragma once

namespace pelmora {

class Audio;
class Graphics;
class Input;
class Random;
class Storage;
class Time;
class Web;
struct NativeServices;
struct Settings;

/// Everything that a host gives the game. The host owns the parts, which outlive the game.
struct Platform {
    Time* time = nullptr;
    Random* random = nullptr;
    Storage* storage = nullptr;
    Web* web = nullptr;
    Audio* audio = nullptr;
    Graphics* graphics = nullptr;
    Input* input = nullptr;
    NativeServices* native = nullptr;
    const Settings* settings = nullptr;
};

/// The running host's parts: `platform().time->now()`. A host fills it in before it starts the game.
Platform& platform();

} // namespace pelmora
