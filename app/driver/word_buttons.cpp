// The word-button check of `diner check`: a child must be able to tell every button by its picture.
#include "app/driver/word_buttons.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace driver {
namespace {

// Panels and buttons for the grown-ups: they keep their words.
const std::set<std::string> kGrownUpObjects = {"Rate_Us", "Rate",       "Privacy",    "Privacy_Link",
                                               "Exit",    "More_Games", "Cross_Promo"};
// Matched against the bare file name, so the folder does not matter.
const std::set<std::string> kGrownUpFiles = {"Ads_Test_Panel.json"};

// Needs two letters side by side: "OK" is a word, "x2" and "A 1" are not. The bound is written i +
// 1 < size() because size() - 1 would wrap around for an empty text.
bool HasWord(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (std::isalpha(static_cast<unsigned char>(text[i])) &&
        std::isalpha(static_cast<unsigned char>(text[i + 1])))
      return true;
  return false;
}

// Gives "" for a missing or disabled label, which Button then ignores; a label that does not say
// "enabled" counts as shown.
std::string Text(const engine::Value& o) {
  const engine::Value* label = o.is_object() && o.contains("label") ? &o["label"] : nullptr;
  if (!label || !label->is_object() || !label->value("enabled", true)) return "";
  return label->value("text", std::string());
}

std::string PictureOf(const engine::Value& o) {
  // The image is asked first, so an object with both is judged by its image, even if that names no
  // picture.
  for (const char* c : {"image", "sprite"})
    if (o.contains(c) && o[c].is_object()) return o[c].value("picture", std::string());
  return "";
}

bool DrawsEmoji(const engine::Value& entry) {
  return entry.is_object() && entry.contains("emoji");
}

// Goes through an object tree, building each object's path, and hands it to Button or Picture,
// which append the errors. It keeps references only, so the file name, table and error list must
// outlive it.
class Walker {
 public:
  Walker(const std::string& file, const engine::Value& pictures, std::vector<std::string>& errors)
      : file_(file), pictures_(pictures), errors_(errors) {}

  void Objects(const engine::Value& list, const std::string& parent) {
    if (!list.is_array()) return;
    for (const engine::Value& o : list) {
      if (!o.is_object()) continue;
      std::string name = o.value("name", o.value("prefab", std::string("?")));
      // Skips the whole subtree, as the children are visited only further down.
      if (kGrownUpObjects.count(name)) continue;
      std::string path = parent.empty() ? name : parent + "/" + name;
      if (o.contains("button") || o.contains("touchButton"))
        Button(o, path);
      else if ((o.contains("collider") || o.contains("collider3d")) && o.contains("sprite"))
        Picture(o, path);  // a thing in the world a child taps or drags
      // Done for buttons as well, so a button inside another gets a check of its own.
      if (o.contains("children")) Objects(o["children"], path);
    }
  }

 private:
  // Gathers the texts on the button and its active direct children; texts deeper down are not
  // counted. If there is one, the texts decide and at most one error is added; if not, Picture
  // judges the button's picture.
  void Button(const engine::Value& o, const std::string& path) {
    std::vector<std::string> texts;
    auto add = [&](const engine::Value& g) {
      if (std::string t = Text(g); !t.empty()) texts.push_back(t);
    };
    add(o);
    if (o.contains("children") && o["children"].is_array())
      for (const engine::Value& c : o["children"])
        if (c.is_object() && c.value("active", true)) add(c);
    std::string picture = PictureOf(o);
    const engine::Value* entry =
        pictures_.is_object() && pictures_.contains(picture) ? &pictures_[picture] : nullptr;
    if (!texts.empty()) {
      auto word = std::find_if(texts.begin(), texts.end(), HasWord);
      // Texts without a word, such as "3", end the check here, and the picture's own label is not
      // looked at.
      if (word == texts.end()) return;
      // A "whenTexted" look replaces the entry entirely: an entry with an emoji whose "whenTexted"
      // has none is still reported. Without an entry, look is null and the word is reported too,
      // whereas Picture lets a picture without an entry pass.
      const engine::Value* look = entry && entry->contains("whenTexted") ? &(*entry)["whenTexted"] : entry;
      if (look && DrawsEmoji(*look)) return;
      errors_.push_back(
          file_ + ": " + path + ": a child taps the word \"" + *word + "\"" +
          (picture.empty() ? "" : " on \"" + picture + "\"") +
          ": give the button a picture that says it (an emoji entry in assets/art) and drop the word");
      return;
    }
    Picture(o, path);
  }

  // A picture that shows only its own word label.
  void Picture(const engine::Value& o, const std::string& path) {
    std::string picture = PictureOf(o);
    const engine::Value* entry =
        pictures_.is_object() && pictures_.contains(picture) ? &pictures_[picture] : nullptr;
    if (!entry || DrawsEmoji(*entry)) return;
    std::string label = entry->value("label", std::string());
    if (HasWord(label))
      errors_.push_back(file_ + ": " + path + ": picture \"" + picture + "\" shows only the word \"" + label +
                        "\": give it an emoji in assets/art");
  }

  const std::string& file_;
  const engine::Value& pictures_;
  std::vector<std::string>& errors_;
};

}  // namespace

void CheckWordButtons(const std::string& file, const engine::Value& scene, const engine::Value& pictures,
                      std::vector<std::string>& errors) {
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  // For "scenes/a.json" the slash is at 6 and the name starts at 7.
  std::string base = file.substr(file.find_last_of('/') + 1);
  if (kGrownUpFiles.count(base) || !scene.is_object()) return;
  // A scene lists its objects; a prefab file may be the one object itself.
  if (scene.contains("objects"))
    Walker(file, pictures, errors).Objects(scene["objects"], "");
  else
    Walker(file, pictures, errors).Objects(engine::Value::array({scene}), "");
}

}  // namespace driver
