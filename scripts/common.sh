# Shared by scripts/run and scripts/test: installs what is missing, then builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev libgl-dev zlib1g-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core poppler-utils qt6-translations-l10n
  qt6-webengine-dev python3
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Instaluji balíčky: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build [preset [target...]]: configures and builds the preset (default:
# default), only the targets named when there are any.
build() {
  local preset="${1:-default}"
  local targets=("${@:2}")
  # One cache for every clone on this machine: paths are made relative to the clone.
  export CCACHE_BASEDIR="$ROOT"
  export CCACHE_NOHASHDIR=true
  export CCACHE_COMPILERCHECK=content
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  local extra=()
  [ "${CI:-}" = "true" ] && extra+=(-DVALMIRA_WARNINGS_AS_ERRORS=ON)
  cmake --preset "$preset" "${extra[@]}" >/dev/null
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build --preset "$preset" --target "${targets[@]}"
  else
    cmake --build --preset "$preset"
  fi
}
