// libFuzzer target: bytes as a scene file through the loader.
#include "app/driver/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return driver::FuzzSceneFile(data, size);
}
