#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (tests/fuzz) and runs each for a while on a copy of its
# seed corpus and its regression inputs. A crash leaves the input in <build>/fuzz-artifacts/;
# copy it to tests/fuzz/regressions/<target>/ so that the test suite replays it.
# Usage: scripts/fuzz.sh [build directory] [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${2:-60}

bash scripts/install-packages.sh clang libclang-rt-14-dev
targets=(configfile fontsfile settingsfile colorsfile schemesfile releasenotes codepage palettefile schemereader stylesheet
         helpfile picture metafile)

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCHROMASET_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCHROMASET_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build_dir/fuzz-artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
    corpus=$(mktemp -d)
    cp -r "tests/fuzz/corpus/$target/." "$corpus/"
    echo "== fuzz_$target for $seconds s"
    # Inputs of at most 64 KiB, 10 s and 2 GiB each: what the program's own readers allow is
    # tested by the suite, the fuzzer looks for faults inside them.
    limits=(-timeout=10 -rss_limit_mb=2048)
    case $target in
    schemereader | stylesheet)
        # Pasted text and an opened sheet are read while the user waits: an input that takes a second
        # is a finding.
        limits=(-timeout=1 -rss_limit_mb=2048)
        ;;
    picture | metafile)
        # The decoders (libwmf above all) loop and ask for gigabytes on many inputs; the program
        # runs them in a child with 4 s of processor time and 1 GiB, so here too time and memory
        # beyond those limits are expected, and only memory errors and crashes fail.
        limits=(-fork=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=5 -malloc_limit_mb=1024 -rss_limit_mb=2048)
        ;;
    esac
    "$build_dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" "${limits[@]}" \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build_dir/fuzz-artifacts/$target-" \
        "$corpus" "tests/fuzz/regressions/$target"
    rm -rf "$corpus"
done
echo "Fuzzing passed: ${#targets[@]} targets, $seconds s each."
