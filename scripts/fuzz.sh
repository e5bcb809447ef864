#!/usr/bin/env bash
# Builds the fuzz targets with clang (the fuzz preset; nothing else of the game is linked)
# and runs each on its seed corpus, fuzz/<layer>/<area>/corpus, with its dictionary when
# it has one. New inputs go to a scratch folder: the shipped corpus stays as it is.
# A crash, a leak or undefined behaviour stops the run and fails this script.
#   scripts/fuzz.sh [seconds per target (5)] [jobs for the build (all cores)]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
jobs=${2:-$(nproc)}

HUSHVALE_WITH_FUZZ=1 scripts/install-deps.sh
cmake --preset fuzz > /dev/null

names=()
folders=()
while IFS= read -r list; do
  name=$(sed -n 's/^hv_fuzz(\([A-Za-z0-9_]*\).*/\1/p' "$list")
  [ -n "$name" ] || continue
  names+=("$name")
  folders+=("$(dirname "$list")")
done < <(find fuzz -mindepth 3 -name CMakeLists.txt | sort)

cmake --build build/fuzz -j "$jobs" --target "${names[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for i in "${!names[@]}"; do
  name=${names[$i]}
  folder=${folders[$i]}
  if [ ! -d "$folder/corpus" ]; then
    echo "fuzz: $name has no seed corpus in $folder/corpus" >&2
    exit 1
  fi
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$scratch/$name-")
  for dictionary in "$folder"/*.dict; do
    [ -e "$dictionary" ] && options+=(-dict="$dictionary")
  done
  mkdir -p "$scratch/$name"
  echo "== $name (${seconds} s on $folder/corpus)"
  log="$scratch/$name.log"
  if ! build/fuzz/bin/"$name" "${options[@]}" "$scratch/$name" "$folder/corpus" > "$log" 2>&1; then
    tail -n 40 "$log" >&2
    trap - EXIT
    echo "fuzz: $name found a fault; the input and the log are in $scratch" >&2
    exit 1
  fi
  grep -E "DONE|stat::number_of_executed_units" "$log"
done
