#pragma once

#include "Scene.h"

#include <filesystem>

namespace scenes {

// Records `scene` into `folder` (emptied first) as a fakenect recording, 30
// frames per second; frames equal to the one before share its file. False,
// with a message on standard error, when the folder cannot be written.
bool record(const Scene& scene, const std::filesystem::path& folder);

} // namespace scenes
