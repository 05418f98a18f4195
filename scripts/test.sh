#!/usr/bin/env bash
# Sets up, builds and runs every test headless, builds and checks the Debian
# package; then runs the tests below the windows a second time under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${QUILORA_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"

# The Debian package, packed from the tree just built, checked as a
# distribution checks it, then unpacked and used in a temporary root.
if [ "${QUILORA_SKIP_PACKAGE:-0}" != 1 ]; then
  deb=$(QUILORA_PACKAGE_DIR="${QUILORA_BUILD_DIR:-build}" ./scripts/package.sh | tail -n 1)
  echo "== lintian $deb"
  lintian --fail-on error "$deb"
  echo "== $deb unpacked and used"
  tests/package/installed_root.sh "$deb"
fi

if [ "${QUILORA_SKIP_SANITIZERS:-0}" != 1 ]; then
  sanitized=(test_common test_imaging test_engine test_storage test_mail test_tools)
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  if [ ! -f build-asan/CMakeCache.txt ]; then
    cmake -S . -B build-asan "${generator[@]}" -DQUILORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build build-asan --parallel "$(nproc)" --target "${sanitized[@]}" quilora-tool
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Each program in as many shards as there are cores: the sanitized solver
  # tests alone would take many minutes on one.
  shards=$(nproc)
  logs=$(mktemp -d)
  trap 'rm -rf "$logs"' EXIT
  for t in "${sanitized[@]}"; do
    echo "== $t under ASan and UBSan ($shards shards)"
    pids=()
    for ((i = 0; i < shards; i++)); do
      GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i "build-asan/tests/$t" --gtest_brief=1 >"$logs/$t.$i" 2>&1 &
      pids+=($!)
    done
    failed=0
    for ((i = 0; i < shards; i++)); do
      if ! wait "${pids[$i]}"; then
        failed=1
        echo "-- shard $i of $t failed:"
        cat "$logs/$t.$i"
      fi
    done
    grep -h -E '^\[  (PASSED|FAILED)  \]' "$logs/$t".* | awk '{ n[$2] += $4 } END { for (k in n) print k, n[k], "tests" }'
    [ "$failed" -eq 0 ] || exit 1
  done
fi
