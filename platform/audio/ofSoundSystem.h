#pragma once

// The process's one SDL_mixer sound system, shared by all players. Each start
// after a shutdown is a new generation, so a player can tell whether what it
// loaded still belongs to the running system.
namespace ofSoundSystem {

// Starts the system unless it runs; logs and returns false without a device.
bool start();
bool isOpen();
// The current generation; counts up with each start, 0 before the first.
unsigned generation();
void shutdown();

} // namespace ofSoundSystem
