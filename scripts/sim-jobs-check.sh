#!/usr/bin/env bash
# Plays the same matches serially and on worker processes, checks that both print the same
# bytes and says how long each took:  scripts/sim-jobs-check.sh [matches] [jobs] [build dir]
set -euo pipefail
matches=${1:-200}
jobs=${2:-$(nproc)}
game=${3:-build/release}/bin/hushvale
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

play() {
  local start end
  start=$(date +%s.%N)
  "$game" sim --matches "$matches" --seed 1 --jobs "$1" > "$out/jobs-$1.txt"
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", e - s }' 
}

serial=$(play 1)
parallel=$(play "$jobs")
if ! cmp -s "$out/jobs-1.txt" "$out/jobs-$jobs.txt"; then
  echo "sim --jobs $jobs printed other bytes than sim --jobs 1:" >&2
  diff "$out/jobs-1.txt" "$out/jobs-$jobs.txt" | head >&2
  exit 1
fi
echo "$matches matches: the same bytes; --jobs 1 took ${serial} s, --jobs $jobs ${parallel} s" \
     "(speed-up $(awk -v s="$serial" -v p="$parallel" 'BEGIN { printf "%.1f", s / p }'))"
