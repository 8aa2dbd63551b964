// The word-button check: a button a child taps that tells what it does only in a word is refused;
// a picture that draws an emoji, a number, and the grown-ups' panels pass.
#include <gtest/gtest.h>

#include "app/driver/word_buttons.h"

namespace {

// The pictures the cases use: a plain button with a word label, the same with an emoji, one whose
// look under a scene text drops the emoji, and a restaurant card with its food.
const char* kPictures = R"({
  "btn_plain": { "parts": [], "label": "Next" },
  "btn_arrow": { "parts": [], "label": "Next", "emoji": "➡", "withParts": true,
                 "whenTexted": { "parts": [] } },
  "btn_tick": { "parts": [], "label": "OK", "emoji": "✅" },
  "btn_home": { "parts": [], "label": "⌂" },
  "card": { "parts": [], "emoji": "🍕" }
})";

// A row is a whole small scene of its own. The text in what is used only for the trace, so a
// failing row can be found by its description.
struct WordCase {
  const char* what;
  const char* objects;  ///< the scene's "objects"
  const char* error;    ///< a part of the one error line, or null for none
};

// A line is expected where a child can tap something, by a button, a touchButton or a world sprite
// with a collider, and the look drawn has a word but no emoji. A scene text is judged in place of
// the picture's own label: + on btn_plain passes although that picture says Next. btn_arrow has an
// emoji, but its whenTexted look has none, so Next on it is refused, while btn_tick has no such
// look and passes with OK. The Rate_Us row shows that an exemption can come from the name of a
// parent object.
const WordCase kCases[] = {
    {"a word written on a plain button",
     R"([{"name":"Canvas","children":[{"name":"Go","image":{"picture":"btn_plain"},"button":{},"label":{"text":"Cook!"}}]}])",
     "s.json: Canvas/Go: a child taps the word \"Cook!\" on \"btn_plain\""},
    {"a word on a shown child",
     R"([{"name":"Go","image":{"picture":"btn_plain"},"button":{},"children":[{"name":"T","label":{"text":"Buy"}}]}])",
     "s.json: Go: a child taps the word \"Buy\""},
    {"a word over an emoji picture whose texted look drops the emoji",
     R"([{"name":"Go","image":{"picture":"btn_arrow"},"button":{},"label":{"text":"Next"}}])",
     "Go: a child taps the word \"Next\""},
    {"a picture whose only content is its word label",
     R"([{"name":"Go","image":{"picture":"btn_plain"},"button":{}}])",
     "s.json: Go: picture \"btn_plain\" shows only the word \"Next\""},
    {"a word on a world touch button",
     R"([{"name":"Bell","sprite":{"picture":"btn_plain"},"touchButton":{}}])",
     "Bell: picture \"btn_plain\" shows only the word"},
    {"a word on a thing in the world a child taps",
     R"([{"name":"Grater","sprite":{"picture":"btn_plain"},"collider":{"size":[1,1]}}])",
     "s.json: Grater: picture \"btn_plain\" shows only the word \"Next\""},
    {"a world picture that is no button and has no collider",
     R"([{"name":"Sign","sprite":{"picture":"btn_plain"}}])", nullptr},
    {"the emoji picture without a text", R"([{"name":"Go","image":{"picture":"btn_arrow"},"button":{}}])",
     nullptr},
    {"a word over an emoji picture that keeps its emoji",
     R"([{"name":"Ok","image":{"picture":"btn_tick"},"button":{},"label":{"text":"OK"}}])", nullptr},
    {"a restaurant card with its name beside the food",
     R"([{"name":"R","image":{"picture":"card"},"button":{},"children":[{"name":"Name","label":{"text":"Pizza"}}]}])",
     nullptr},
    {"numbers and signs are not words",
     R"([{"name":"Plus","image":{"picture":"btn_plain"},"button":{},"label":{"text":"+"}},
         {"name":"Double","image":{"picture":"btn_plain"},"button":{},"label":{"text":"x2"}}])",
     nullptr},
    {"a hidden child's word", R"([{"name":"Go","image":{"picture":"card"},"button":{},
         "children":[{"name":"T","active":false,"label":{"text":"Tap"}}]}])",
     nullptr},
    {"a symbol label", R"([{"name":"Home","image":{"picture":"btn_home"},"button":{}}])", nullptr},
    {"a grown-up's panel keeps its words",
     R"([{"name":"Rate_Us","children":[{"name":"Later","image":{"picture":"btn_plain"},"button":{},"label":{"text":"Later"}}]}])",
     nullptr},
    {"a word that is no button", R"([{"name":"Title","label":{"text":"Choose your restaurant"}}])", nullptr},
};

TEST(WordButtons, EachCaseGivesItsLine) {
  engine::Value pictures = engine::Value::parse(kPictures);
  for (const WordCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The rows hold only the array, so it is wrapped here into the form of a scene file.
    engine::Value scene = {{"objects", engine::Value::parse(c.objects)}};
    // A new list for each row, so the size check below counts this row's lines alone.
    std::vector<std::string> errors;
    driver::CheckWordButtons("s.json", scene, pictures, errors);
    if (!c.error) {
      // The message is built only when the check fails, which means the list has an entry, so
      // front() is not called on an empty list.
      EXPECT_TRUE(errors.empty()) << errors.front();
      continue;
    }
    // One button must give exactly one line, not one for each rule it breaks. The check is fatal
    // because the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

TEST(WordButtons, PrefabFileAndDevelopersPanel) {
  engine::Value pictures = engine::Value::parse(kPictures);
  engine::Value prefab =
      engine::Value::parse(R"({"name":"Claim","image":{"picture":"btn_plain"},"button":{}})");
  std::vector<std::string> errors;
  driver::CheckWordButtons("prefabs/Claim.json", prefab, pictures, errors);
  ASSERT_EQ(errors.size(), 1u) << "a prefab file may be its one object";
  EXPECT_NE(errors[0].find("prefabs/Claim.json: Claim:"), std::string::npos) << errors[0];
  // Emptied so that the check below sees only what the second call adds.
  errors.clear();
  // The same button was refused a moment ago. Wrapped in a scene of this file name it gives no
  // line, so the exemption goes by the file name. The call to array keeps the single object a list
  // of one.
  driver::CheckWordButtons("Ads_Test_Panel.json", {{"objects", engine::Value::array({prefab})}}, pictures,
                           errors);
  EXPECT_TRUE(errors.empty()) << "the developer's ad test panel keeps its words";
}

}  // namespace
