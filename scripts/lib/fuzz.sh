#!/usr/bin/env bash
# Builds the fuzz targets with clang (warnings as errors, as the gcc build) and runs each for a
# while on an empty corpus, so they keep building and a shallow finding shows at once. Skipped
# when clang is not installed. Arguments: seconds per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-20}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed, fuzz targets skipped"
  exit 0
fi
source scripts/lib/common.sh
halvo_use_ccache
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHALVO_FUZZ=ON -DHALVO_SANITIZE=OFF -DHALVO_WERROR=ON -DHALVO_BUILD_TESTS=OFF \
  -DHALVO_BUILD_BENCH=OFF "${HALVO_LAUNCHER[@]}" >/dev/null
targets=(params/halvo_preset_fuzz:-max_len=4096 params/halvo_param_text_fuzz:
  link/halvo_receive_fuzzer: link/halvo_report_descriptor_fuzzer: exchange/halvo_filter_text_fuzz:
  measure/halvo_response_text_fuzz:)
names=()
for entry in "${targets[@]}"; do names+=("$(basename "${entry%%:*}")"); done
cmake --build "$build" -j "$(halvo_jobs)" --target "${names[@]}"
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  corpus=$(mktemp -d)
  # Findings (crash-*) are written into the build folder, to be replayed from there.
  (cd "$build" && "fuzz/$target" -max_total_time="$seconds" ${entry#*:} -print_final_stats=1 \
    "$corpus" 2>"$corpus.log") || {
    tail -n 40 "$corpus.log" >&2
    rm -rf "$corpus" "$corpus.log"
    echo "fuzz: $target found a fault" >&2
    exit 1
  }
  echo "fuzz: $target ran ${seconds} s: $(grep -o 'stat::number_of_executed_units: *[0-9]*' \
    "$corpus.log" | grep -o '[0-9]*$' || echo '?') inputs"
  rm -rf "$corpus" "$corpus.log"
done
