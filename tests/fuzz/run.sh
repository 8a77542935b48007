#!/usr/bin/env bash
# Builds one libFuzzer target with clang++ straight from the sources it needs
# and runs it for a bounded time. Used by ctest (label fuzz):
#   bash run.sh CLANGXX TARGET WORK_DIR SECONDS
# TARGET is settings or bank. The corpus grows in WORK_DIR from run to run,
# seeded with the real question table and a few settings files; a crash
# leaves its input in WORK_DIR and fails the run.
set -euo pipefail
clangxx=$1 target=$2 work=$3 seconds=$4
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$work"
work=$(cd "$work" && pwd)

case $target in
  settings) sources=(platform/settings_file.cpp platform/file_replace_posix.cpp platform/notice_posix.cpp) ;;
  bank) sources=(questions/bank.cpp) ;;
  *) echo "unknown fuzz target $target"; exit 2 ;;
esac

binary="$work/${target}_fuzz"
(cd "$source_dir" && "$clangxx" -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I . "tests/fuzz/${target}_fuzz.cpp" "${sources[@]}" -o "$binary")

corpus="$work/$target-corpus"
seeds="$work/$target-seeds"
mkdir -p "$corpus" "$seeds"
max_len=4096
case $target in
  settings)
    printf '0,0\r\n' >"$seeds/off"
    printf '1,1\r\n' >"$seeds/on"
    printf ' 01 , -1 ,x\n' >"$seeds/odd"
    ;;
  bank)
    cp "$source_dir/questions/otazky.tsv" "$seeds/otazky.tsv"
    max_len=$(($(wc -c <"$source_dir/questions/otazky.tsv") + 4096))
    ;;
esac

cd "$work"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/$target-" "$corpus" "$seeds" 2>&1 | tail -n 25
exit "${PIPESTATUS[0]}"
