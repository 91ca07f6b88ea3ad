#include "ofSoundPlayer.h"

#include "ofLog.h"
#include "ofSoundSystem.h"
#include "ofUtils.h"

#include <SDL_mixer.h>

ofSoundPlayer::~ofSoundPlayer() {
    unloadSound();
}

bool ofSoundPlayer::loadSound(const std::string& name, bool /*stream*/) {
    unloadSound();
    const std::string path = ofToDataPath(name);
    if (ofSoundSystem::start()) {
        chunk_ = Mix_LoadWAV(path.c_str());
    }
    if (chunk_ == nullptr) {
        ofLog(OF_LOG_ERROR, "ofFmodSoundPlayer: Could not load sound file %s", path.c_str());
        return false;
    }
    generation_ = ofSoundSystem::generation();
    return true;
}

void ofSoundPlayer::unloadSound() {
    if (chunk_ == nullptr) {
        return;
    }
    stop();
    // The chunk is plain memory once its system is closed; SDL_mixer only
    // looks for it among the channels of a system that is open.
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

bool ofSoundPlayer::isLoaded() const {
    return chunk_ != nullptr && ofSoundSystem::isOpen() &&
           generation_ == ofSoundSystem::generation();
}

// True while this player's last playback still runs on its channel; once it
// ends the channel may carry another player's sound.
bool ofSoundPlayer::ownsChannel() const {
    return isLoaded() && channel_ >= 0 && Mix_Playing(channel_) != 0 &&
           Mix_GetChunk(channel_) == chunk_;
}

void ofSoundPlayer::play() {
    if (!isLoaded()) {
        return;
    }
    stop();
    channel_ = Mix_PlayChannel(-1, chunk_, loop_ ? -1 : 0);
    if (channel_ < 0) {
        ofLog(OF_LOG_WARNING, "ofSoundPlayer: could not play the sound: %s", Mix_GetError());
    }
}

void ofSoundPlayer::stop() {
    if (ownsChannel()) {
        Mix_HaltChannel(channel_);
    }
    channel_ = -1;
}

bool ofSoundPlayer::getIsPlaying() const {
    return ownsChannel();
}
