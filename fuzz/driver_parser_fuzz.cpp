// libFuzzer target: bytes as driver script lines through the parser and value helpers.
#include "app/driver/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return driver::FuzzDriverLines(data, size);
}
