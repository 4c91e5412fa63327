# Sourced by the other scripts: installs what a build needs, and builds.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_packages() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>...]
build() {
  local preset=$1
  shift
  if [[ $preset == windows ]]; then
    source scripts/windows.sh
    prepare_windows
  fi
  install_packages g++ cmake ninja-build libprotobuf-dev protobuf-compiler libflatbuffers-dev \
    flatbuffers-compiler python3-onnx libgtest-dev libgmock-dev libbenchmark-dev libonnx-testdata \
    pkg-config
  [[ $preset != fuzz ]] || install_packages clang-14 libclang-rt-14-dev
  cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${OMBRIX_JOBS:+--parallel "$OMBRIX_JOBS"} ${1:+--target "$@"}
}
