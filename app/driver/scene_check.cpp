// Checking scene and prefab files through the engine's loader.
#include "app/driver/scene_check.h"

#include "engine/json_text.h"

namespace driver {

namespace {

/// Records where and why parsing stopped; builds nothing.
struct ProblemFinder : nlohmann::json_sax<engine::Value> {
  std::string what;
  // This and the callbacks below return true to keep the parser going; the values themselves are
  // dropped.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false ends the parse, which makes sax_parse return false to JsonProblem.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    // "[json.exception.parse_error.101] parse error at line 3, column 1: syntax error ..." keeps
    // what follows "parse error at ".
    what = ex.what();
    size_t at = what.find("parse error at ");
    // 15 is the length of "parse error at ". A message without that phrase, such as one about a
    // number too large, is kept whole.
    if (at != std::string::npos) what = what.substr(at + 15);
    return false;
  }
};

// Walks the object and its children depth first. The set drops repeats, and `add` skips empty
// names, which stand for no picture.
void CollectPictures(const engine::GameObject* o, std::set<std::string>& out) {
  auto add = [&](const std::string& p) {
    if (!p.empty()) out.insert(p);
  };
  if (o->sprite) add(o->sprite->picture);
  if (o->spriteMask) add(o->spriteMask->picture);
  if (o->image) add(o->image->picture);
  // The comma keeps both calls under the one `if`; a semicolon there would run the second on a
  // null button.
  if (o->button) add(o->button->pressedPicture), add(o->button->disabledPicture);
  if (o->touchButton) add(o->touchButton->normalPicture), add(o->touchButton->pressedPicture);
  if (o->animation)
    for (const auto& c : o->animation->clips)
      for (const auto& f : c.frames) add(f);
  for (int i = 0; i < o->childCount(); ++i)
    if (const engine::GameObject* c = o->GetChild(i)) CollectPictures(c, out);
}

}  // namespace

std::string JsonProblem(const std::string& text) {
  ProblemFinder finder;
  // sax_parse also fails on text left over after the first value, so `{} x` is a problem too.
  if (engine::Value::sax_parse(text, &finder)) return "";
  return "not valid JSON (" + finder.what + ")";
}

void CheckFile(engine::Runtime& rt, const std::string& file, const std::string& text,
               std::vector<std::string>& errors, std::set<std::string>* pictures) {
  std::string tooDeep;
  engine::Value doc = engine::ParseJson(text, &tooDeep);
  // Tested before the discarded check so that too much nesting is reported with its own message
  // rather than as a syntax error.
  if (!tooDeep.empty()) {
    errors.push_back(file + ": (file): " + tooDeep);
    return;
  }
  if (doc.is_discarded()) {
    // A discarded value does not say where parsing stopped, so the text is parsed a second time,
    // on this path only, to find the place.
    errors.push_back(file + ": (file): " + JsonProblem(text));
    return;
  }
  std::vector<engine::GameObject*> roots;
  if (!rt.BuildFromJson(file, doc, roots, errors)) return;
  // The names are read from the built objects, so this must come before the loop that destroys
  // them.
  if (pictures)
    for (engine::GameObject* r : roots) CollectPictures(r, *pictures);
  for (engine::GameObject* r : roots) rt.DestroyImmediate(r);
}

}  // namespace driver
