#include "ofSoundSystem.h"

#include "ofLog.h"
#include "ofSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kChannels = 32;
constexpr int kChunkSize = 2048;

bool open = false;
unsigned currentGeneration = 0;

} // namespace

namespace ofSoundSystem {

bool start() {
    if (open) {
        return true;
    }
    // SDL would turn SIGINT and SIGTERM into quit events, which nobody here
    // reads: the process could then be ended by SIGKILL only. The window
    // layer handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ofLog(OF_LOG_ERROR, "ofSoundPlayer: no audio device: %s", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        ofLog(OF_LOG_ERROR, "ofSoundPlayer: could not open the audio device: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open = true;
    ++currentGeneration;
    return true;
}

bool isOpen() {
    return open;
}

unsigned generation() {
    return currentGeneration;
}

void shutdown() {
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

} // namespace ofSoundSystem

void ofSoundShutdown() {
    ofSoundSystem::shutdown();
}

bool ofSoundSystemIsStarted() {
    return ofSoundSystem::isOpen();
}
