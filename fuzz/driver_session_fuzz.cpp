// libFuzzer target: bytes as a driver script run on the fixture scenes.
#include "app/driver/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return driver::FuzzDriverSession(data, size);
}
