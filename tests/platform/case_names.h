// Names for a table of test cases: each case's `name` with everything but letters and digits as '_'.
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
      name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
  }
};
