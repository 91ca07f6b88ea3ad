#pragma once

#include <string>

struct Mix_Chunk;

// One sound read whole from the data folder and played on a channel of the
// process's sound system. The first load starts the system (32 channels).
// A player whose load failed, or whose sound system has been shut down since
// its load, is not loaded and plays nothing.
class ofSoundPlayer {
public:
    ofSoundPlayer() = default;
    ~ofSoundPlayer();
    ofSoundPlayer(const ofSoundPlayer&) = delete;
    ofSoundPlayer& operator=(const ofSoundPlayer&) = delete;

    // Reads `name` (wav, mp3, ogg, ...) from the data folder. The sound is
    // always loaded whole; `stream` is accepted for compatibility only. Any
    // earlier sound is dropped first.
    bool loadSound(const std::string& name, bool stream = false);
    void unloadSound();

    // Records whether later starts loop for ever; a running playback keeps
    // the mode it was started with.
    void setLoop(bool loop) { loop_ = loop; }
    // Starts the sound from its beginning, stopping this player's own
    // running playback first.
    void play();
    void stop();

    bool isLoaded() const;
    bool getIsPlaying() const;

private:
    bool ownsChannel() const;

    Mix_Chunk* chunk_ = nullptr;
    unsigned generation_ = 0; // the sound system's generation at load
    int channel_ = -1;
    bool loop_ = false;
};

// Closes the sound system if it is running: every playback stops and every
// loaded player counts as not loaded from then on. A later load starts a new
// system.
void ofSoundShutdown();
bool ofSoundSystemIsStarted();
