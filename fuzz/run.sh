#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a bounded time on its committed corpus.
#   fuzz/run.sh [SECONDS_PER_TARGET]   (default 60)
# New inputs go to a scratch folder and crashes to build-fuzz/fuzz/<target>-crash-*; copy an input
# that found a fault into fuzz/corpus/<target>/ so the corpus replay test keeps it fixed.
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DINER_FUZZ_BUILD:-$root/build-fuzz}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DDINER_FUZZ=ON -DDINER_TESTS=OFF -DDINER_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target scene_loader_fuzz driver_parser_fuzz driver_session_fuzz
for target in scene_loader driver_parser driver_session; do
  scratch="$build/fuzz/new-$target"
  mkdir -p "$scratch"
  echo "== $target: $seconds s"
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=${DINER_FUZZ_MAX_LEN:-300000} -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz/$target-" -print_final_stats=1 "$scratch" "$root/fuzz/corpus/$target"
done
