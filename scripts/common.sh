# Shared by scripts/run, scripts/test and scripts/bench. Sourced, not run.
set -euo pipefail

AS1_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
AS1_JOBS="$(nproc 2>/dev/null || echo 2)"

# ccache reuses objects across checkouts in different folders (a developer's
# tree, CI's fresh clone): paths inside the checkout are hashed relative to
# the build folder, and the working folder is not hashed. The base folder is
# the checkout itself, as a wider one would also rewrite the system headers'
# paths. Precompiled headers are cached only with the sloppiness below.
export CCACHE_BASEDIR="$AS1_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

# Debian packages the build, the tests and the run need.
AS1_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev
  librtmidi-dev libasound2-dev libjack-jackd2-dev jackd2
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core xvfb xauth
)

# Installs only what is missing, so a second call changes nothing.
as1_install_missing() {
  local missing=()
  local pkg
  for pkg in "${AS1_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# as1_configure <build-dir> <build-type> [cmake options...]
as1_configure() {
  local dir="$1" type="$2"
  shift 2
  cmake -S "$AS1_ROOT" -B "$AS1_ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# as1_build <build-dir> <build-type> [cmake options...]
as1_build() {
  as1_configure "$@"
  cmake --build "$AS1_ROOT/$1" -j "$AS1_JOBS"
}
