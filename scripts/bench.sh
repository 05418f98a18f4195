#!/usr/bin/env bash
# Builds the benchmarks in release mode and prints the goals table: each task,
# the program's time, the floor measured in the same run, and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
QUILORA_BUILD_DIR=build-bench ./scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DQUILORA_BENCH=ON -DQUILORA_TESTS=OFF
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
./build-bench/bench/bench_goals
# The solver's table: lengths against the tangle and the proved shortest.
./build-bench/bench/bench_solver
if [ "${1:-}" = "--all" ]; then
  for b in build-bench/bench/bench_*; do
    # bench_bare_window is the start-up row's floor, run by bench_goals.
    case "$(basename "$b")" in
      bench_goals | bench_bare_window | bench_solver) ;;
      *) "$b" ;;
    esac
  done
fi
