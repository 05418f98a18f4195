#!/usr/bin/env bash
# Builds the Debian package with CPack: a release build in build-package/, or
# in the build tree $QUILORA_PACKAGE_DIR as it is configured (the tests reuse
# theirs instead of building everything twice; CPack strips the programs).
# Progress goes to standard error; the last line on standard output is the
# path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QUILORA_PACKAGE_DIR:-build-package}
options=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  options=(-DCMAKE_BUILD_TYPE=Release -DQUILORA_TESTS=OFF)
  if command -v ninja >/dev/null 2>&1; then options+=(-G Ninja); fi
  if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
fi
cmake -S . -B "$build_dir" "${options[@]}" >&2
cmake --build "$build_dir" --parallel "$(nproc)" >&2
rm -rf "$build_dir/package"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$build_dir/package" >&2
debs=("$build_dir"/package/quilora_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package.sh: CPack made no single quilora .deb in $build_dir/package" >&2
  exit 1
fi
readlink -f "${debs[0]}"
