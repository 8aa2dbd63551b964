// Replays the committed fuzz corpus through the fuzz targets' entry points, so every build
// (not only clang fuzzing builds) keeps the inputs that once found a fault harmless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/fuzz_entries.h"

namespace {

void Replay(const std::string& target, int (*entry)(const uint8_t*, size_t)) {
  std::filesystem::path dir = std::filesystem::path(DINER_SOURCE_DIR) / "fuzz" / "corpus" / target;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    SCOPED_TRACE(e.path().string());
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    EXPECT_EQ(entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    ++files;
  }
  EXPECT_GT(files, 0) << "the corpus of " << target << " is empty";
}

TEST(FuzzCorpus, SceneLoaderInputsAreHarmless) {
  Replay("scene_loader", driver::FuzzSceneFile);
}
TEST(FuzzCorpus, DriverParserInputsAreHarmless) {
  Replay("driver_parser", driver::FuzzDriverLines);
}
TEST(FuzzCorpus, DriverSessionInputsAreHarmless) {
  Replay("driver_session", driver::FuzzDriverSession);
}

}  // namespace
