// By-name links: every link is listed with where it was made, and `diner check` reports the
// ones whose class nobody registers.
#include <gtest/gtest.h>

#include <algorithm>

#include "cooking/scene_link.h"

namespace {

// Made at namespace scope, so it is already listed before any test runs. Its class is registered,
// which is why it must not show up as unresolved.
const cooking::SceneLink kRegistered{"Cooking.ContactStation"};

bool Lists(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(SceneLinkTest, OnlyLinksToUnregisteredClassesAreUnresolvedEachWithItsPlace) {
  const cooking::SceneLink missing{"No_Such_Controller_Anywhere"};
  // Yields the line of the declaration above, the place the link records for itself. Keep the two
  // lines together, or the expected text will point elsewhere.
  const int line = __LINE__ - 1;
  std::vector<std::string> unresolved = cooking::SceneLink::Unresolved();
  EXPECT_TRUE(
      Lists(unresolved, "scene_link_test.cpp:" + std::to_string(line) +
                            ": by-name link to \"No_Such_Controller_Anywhere\", which no class registers"));
  EXPECT_FALSE(Lists(unresolved, "\"Cooking.ContactStation\""));
}

TEST(SceneLinkTest, ALinkMadeAgainAtTheSamePlaceIsListedOnce) {
  // Both calls go through the one expression in this lambda and so share one source place; written
  // out twice, the links would have two places.
  auto made = [] { return cooking::SceneLink{"Also_Not_Registered"}; };
  made();
  made();
  size_t n =
      std::count_if(cooking::SceneLink::All().begin(), cooking::SceneLink::All().end(),
                    [](const cooking::SceneLink::Made& m) { return m.className == "Also_Not_Registered"; });
  EXPECT_EQ(n, 1u);
}

}  // namespace
