#!/usr/bin/env bash
# The sanitizer soak: seeded matches of every mode and every stage on the asan build
# (AddressSanitizer, leak checks and UBSan, any report stops the run). For each mode a
# short and a long run print their peak memory, which must not grow with the matches.
#   scripts/soak.sh [matches per mode (84: 1,008 in all)] [short run (8)]
set -euo pipefail
cd "$(dirname "$0")/.."
matches=${1:-84}
short=${2:-8}
game=build/asan/bin/hushvale

cmake --preset asan > /dev/null
cmake --build build/asan -j "$(nproc)" --target hushvale
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

peak_kb() {  # the peak resident memory of one sim run, in kB; stops the soak on a report
  local log
  log=$(mktemp)
  if ! /usr/bin/time -f '%M' -o "$log.time" "$game" sim --jobs 1 "$@" > /dev/null 2> "$log"; then
    cat "$log" >&2
    echo "soak: sim $* failed" >&2
    exit 1
  fi
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
    cat "$log" >&2
    exit 1
  fi
  cat "$log.time"
  rm -f "$log" "$log.time"
}

modes=(classic ghost)
for stage in 1 2 3 4 5 6 7 8 9 10; do modes+=("stage $stage"); done
total=0
for mode in "${modes[@]}"; do
  # shellcheck disable=SC2086  # "stage N" is two words on purpose
  small=$(peak_kb --mode $mode --matches "$short")
  # shellcheck disable=SC2086
  large=$(peak_kb --mode $mode --matches "$matches")
  total=$((total + matches))
  echo "soak: $mode: $matches matches clean; peak memory $large kB ($short matches: $small kB)"
done
echo "soak: $total matches over ${#modes[@]} modes, no sanitizer report"
