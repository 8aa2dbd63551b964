// A structural check of downloaded PNG pictures before they are kept.
#pragma once

#include <string>

namespace crosspromo {

inline constexpr size_t kMaxIconBytes = 512 * 1024;
inline constexpr int kMaxIconSide = 1024;

/// Empty when `bytes` is a whole PNG: the signature, an IHDR of at most kMaxIconSide pixels a
/// side, at least one IDAT, IEND last, every chunk's CRC right, and at most kMaxIconBytes.
/// Otherwise the reason.
std::string CheckPng(const std::string& bytes);

}  // namespace crosspromo
