// Collects picture and clip names from scene files and compares them with the asset tables.
#include "app/sprite_table.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "restaurant/order_menu.h"

namespace app {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Finds the words anywhere in the name: "cookedSprite" is lowered to "cookedsprite" and contains
// "sprite". Only the name is lowered, so the words must be given in lower case.
bool Mentions(const std::string& fieldName, std::initializer_list<const char*> words) {
  std::string l = Lower(fieldName);
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return l.find(w) != std::string::npos; });
}

// A text that names an asset: not a reference ("@path") and not empty.
void AddName(const Json& v, std::set<std::string>& out) {
  // Also drops the null that FromObject passes on for an absent key.
  if (!v.is_string()) return;
  std::string s = v.get<std::string>();
  if (!s.empty() && s[0] != '@') out.insert(s);
}

// Takes one name or a flat list of them; a list inside the list is ignored, as AddName accepts
// texts only.
void AddNames(const Json& v, std::set<std::string>& out) {
  if (v.is_array())
    for (const auto& e : v) AddName(e, out);
  else
    AddName(v, out);
}

// The sets remove duplicates and keep the names sorted, which Without needs.
struct Found {
  std::set<std::string> pictures, clips;
};

// Field names that hold picture names (`Sprites`, `cookedSprite`, `IconComplete`, `final_look`).
bool PictureField(const std::string& name, const std::set<std::string>& listed) {
  // A listed name must match exactly, case included, while the built-in words match in any case
  // and anywhere in the name.
  return listed.count(name) || Mentions(name, {"sprite", "picture", "icon", "frame", "look", "image"});
}

// Texts of a field's value; lists and structs (a list of achievements with their icons) are
// searched too: a struct member counts when its own name or the field's says picture.
void FromFieldValue(const Json& v, bool pictureField, bool clipField, const std::set<std::string>& listed,
                    Found& f) {
  // The two flags are independent: a text under a name such as "soundIcon" lands in both sets.
  if (v.is_string()) {
    if (pictureField) AddName(v, f.pictures);
    if (clipField) AddName(v, f.clips);
  } else if (v.is_array()) {
    // List elements have no name of their own, so they take the flags of the list.
    for (const auto& e : v) FromFieldValue(e, pictureField, clipField, listed, f);
  } else if (v.is_object()) {
    // Flags are only ever switched on going down. For a field "Levels" holding
    // [{"icon":"star","title":"One"}], "star" is collected and "One" is not; if the field were
    // "Icons", both would be.
    for (auto it = v.begin(); it != v.end(); ++it)
      FromFieldValue(it.value(), pictureField || PictureField(it.key(), listed),
                     clipField || Mentions(it.key(), {"clip", "sound", "music", "voice", "sfx"}), listed, f);
  }
}

// Each field's own name sets the starting flags. The clip words are repeated in FromFieldValue for
// struct members, so the two lists must be changed together.
void FromControllerFields(const Json& fields, const std::set<std::string>& listed, Found& f) {
  if (!fields.is_object()) return;
  for (auto it = fields.begin(); it != fields.end(); ++it)
    FromFieldValue(it.value(), PictureField(it.key(), listed),
                   Mentions(it.key(), {"clip", "sound", "music", "voice", "sfx"}), listed, f);
}

// Reads the parts that hold names under fixed keys, then the controllers' fields, then the
// children, inactive ones too. Each part is tested for being present and an object first, because
// value() throws on other types and the const [] must not be used with an absent key.
void FromObject(const Json& o, const std::set<std::string>& listed, Found& f) {
  if (!o.is_object()) return;
  if (o.contains("sprite") && o["sprite"].is_object())
    AddName(o["sprite"].value("picture", Json()), f.pictures);
  if (o.contains("spriteMask") && o["spriteMask"].is_object())
    AddName(o["spriteMask"].value("picture", Json()), f.pictures);
  if (o.contains("image") && o["image"].is_object()) AddName(o["image"].value("picture", Json()), f.pictures);
  if (o.contains("button") && o["button"].is_object()) {
    AddName(o["button"].value("pressedPicture", Json()), f.pictures);
    AddName(o["button"].value("disabledPicture", Json()), f.pictures);
  }
  if (o.contains("touchButton") && o["touchButton"].is_object()) {
    AddName(o["touchButton"].value("normal", Json()), f.pictures);
    AddName(o["touchButton"].value("pressed", Json()), f.pictures);
  }
  if (o.contains("animation") && o["animation"].is_object() && o["animation"].contains("clips") &&
      o["animation"]["clips"].is_array())
    for (const auto& c : o["animation"]["clips"])
      if (c.is_object() && c.contains("frames")) AddNames(c["frames"], f.pictures);
  if (o.contains("audio") && o["audio"].is_object()) AddName(o["audio"].value("clip", Json()), f.clips);
  if (o.contains("controllers") && o["controllers"].is_array())
    for (const auto& c : o["controllers"])
      if (c.is_object() && c.contains("fields")) FromControllerFields(c["fields"], listed, f);
  if (o.contains("children") && o["children"].is_array())
    for (const auto& c : o["children"]) FromObject(c, listed, f);
}

void FromFile(const fs::path& file, const std::set<std::string>& listed, Found& f) {
  std::ifstream in(file, std::ios::binary);
  // The false turns exceptions off: a broken or unreadable file gives a discarded value instead of
  // throwing.
  Json doc = Json::parse(in, nullptr, false);
  if (doc.is_discarded()) return;  // `diner check` reports broken files; nothing to collect here
  if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array())
    for (const auto& o : doc["objects"]) FromObject(o, listed, f);
  else
    FromObject(doc, listed, f);
}

// Gathers pictures and clips in one pass over the .json files directly in the folder and in its
// "prefabs" subfolder; other subfolders are not entered. The functions below each take the set
// they need.
Found Collect(const std::string& scenesDir, const std::set<std::string>& listed = {}) {
  Found f;
  // With an error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception, so "prefabs" may be absent.
  std::error_code ec;
  for (const fs::path& dir : {fs::path(scenesDir), fs::path(scenesDir) / "prefabs"})
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.is_regular_file() && e.path().extension() == ".json") FromFile(e.path(), listed, f);
  return f;
}

// Returns the used names that are not known, in sorted order: {a, b, c} without {b} is {a, c}.
// set_difference needs both inputs sorted the same way, which std::set ensures.
std::vector<std::string> Without(const std::set<std::string>& used, const std::set<std::string>& known) {
  std::vector<std::string> out;
  std::set_difference(used.begin(), used.end(), known.begin(), known.end(), std::back_inserter(out));
  return out;
}

}  // namespace

std::vector<std::string> CodePictureNames() {
  std::set<std::string> out;
  auto add = [&](const std::vector<std::string>& names) { out.insert(names.begin(), names.end()); };
  // Items count from 1 up to and including kItemCount, while the hot dog kinds below count from 0
  // and stop before their count.
  for (int item = 1; item <= order_menu::kItemCount; ++item) {
    const order_menu::Bubble& b = order_menu::BubbleOf(item);
    add(b.mainItems), add(b.decoItems), add(b.sideItems);
    for (const auto& dressed : b.dressedMains) add(dressed);
  }
  for (int kind = 0; kind < order_menu::kHotDogKindCount; ++kind) {
    const order_menu::Bubble& b = order_menu::HotDogBubble(kind);
    add(b.mainItems), add(b.decoItems), add(b.sideItems);
  }
  add(order_menu::HotDogKindPictures());
  add(order_menu::PizzaToppings());
  add(order_menu::BurgerToppings());
  add(kPlayerPictures);
  return {out.begin(), out.end()};
}

std::vector<std::string> ScenePictureNames(const std::string& scenesDir,
                                           const std::set<std::string>& pictureFields) {
  Found f = Collect(scenesDir, pictureFields);
  return {f.pictures.begin(), f.pictures.end()};
}

std::vector<std::string> SceneClipNames(const std::string& scenesDir) {
  // No listed fields are passed, as they only affect which texts count as pictures.
  Found f = Collect(scenesDir);
  return {f.clips.begin(), f.clips.end()};
}

std::set<std::string> TableEntries(const std::string& jsonFile) {
  std::ifstream in(jsonFile, std::ios::binary);
  if (!in) return {};
  Json doc = Json::parse(in, nullptr, false);
  std::set<std::string> names;
  // Covers broken JSON too, since a discarded value is not an object.
  if (!doc.is_object()) return names;
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (!it.key().empty() && it.key()[0] != '_') names.insert(it.key());
  return names;
}

std::set<std::string> ListedPictureFields(const std::string& spritesJson) {
  std::ifstream in(spritesJson, std::ios::binary);
  // A missing file needs no test of its own: parsing the failed stream gives a discarded value,
  // and the result stays empty.
  Json doc = Json::parse(in, nullptr, false);
  std::set<std::string> out;
  if (doc.is_object() && doc.contains("_pictureFields")) AddNames(doc["_pictureFields"], out);
  return out;
}

std::set<std::string> EntriesUsedBy(const std::string& spritesJson) {
  std::ifstream in(spritesJson, std::ios::binary);
  Json doc = Json::parse(in, nullptr, false);
  std::set<std::string> out;
  if (!doc.is_object()) return out;
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.value().is_object() && it.value().contains("usedBy")) out.insert(it.key());
  return out;
}

// Reads the sprite table twice: first for the extra field names that widen the search, then for
// the entries to compare with. If the table cannot be read, every wanted name is returned as
// missing.
std::vector<std::string> MissingPictures(const std::string& scenesDir, const std::string& spritesJson) {
  std::set<std::string> wanted = Collect(scenesDir, ListedPictureFields(spritesJson)).pictures;
  for (const auto& p : CodePictureNames()) wanted.insert(p);
  return Without(wanted, TableEntries(spritesJson));
}

// Compares only names found in the scene files; unlike for pictures, no names chosen in code are
// added.
std::vector<std::string> MissingClips(const std::string& scenesDir, const std::string& soundsJson) {
  return Without(Collect(scenesDir).clips, TableEntries(soundsJson));
}

}  // namespace app
