// The picture and sound names the scenes use, and which of them the asset tables lack.
// No SDL here: `diner check` lists missing pictures with it.
#pragma once

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace app {

/// The game's assets folder (sprites.json, sounds.json): $DINER_ASSETS, else the source tree's.
inline std::string DefaultAssetsFolder() {
  if (const char* env = std::getenv("DINER_ASSETS")) return env;
  return std::string(DINER_SOURCE_DIR) + "/assets";
}

/// Pictures the desktop player draws by name itself (the placeholder ad screen).
inline const std::vector<std::string> kPlayerPictures = {"ad_panel", "ad_close"};

/// Every picture name the scenes and prefabs under `scenesDir` use: sprite, mask and image
/// pictures, animation frames, button and touch-button pictures, and texts in controller fields
/// named like pictures (`Sprites`, `pictures`, `IconComplete`, `final_look`, ...; also inside
/// lists and structs) or listed in `pictureFields`. Sorted, unique.
std::vector<std::string> ScenePictureNames(const std::string& scenesDir,
                                           const std::set<std::string>& pictureFields = {});

/// Picture names the game's code chooses from its own tables (the order bubbles, the topping
/// lists) and the player's own pictures. Sorted, unique.
std::vector<std::string> CodePictureNames();

/// Controller field names a sprite table lists as holding pictures (its "_pictureFields").
std::set<std::string> ListedPictureFields(const std::string& spritesJson);

/// Entries of a sprite table marked as chosen outside the scene files ("usedBy").
std::set<std::string> EntriesUsedBy(const std::string& spritesJson);

/// Every sound clip name the scenes use: audio sources' clips and texts in controller fields
/// named like clips (`clip`, `Sounds`, `music`, ...). Sorted, unique.
std::vector<std::string> SceneClipNames(const std::string& scenesDir);

/// The entry names of a table file (a JSON object; keys starting with '_' are comments).
/// Empty when the file is missing or not a JSON object.
std::set<std::string> TableEntries(const std::string& jsonFile);

/// Pictures the scenes, their controller fields and the code use that `spritesJson` has no entry
/// for (the player draws them as marked placeholder boxes; `diner check` fails on them).
std::vector<std::string> MissingPictures(const std::string& scenesDir, const std::string& spritesJson);

/// Clips the scenes use that `soundsJson` has no entry for (the player plays a soft blip).
std::vector<std::string> MissingClips(const std::string& scenesDir, const std::string& soundsJson);

}  // namespace app
