# Shared by ./run and ./test: installs what is missing, then configures and builds. Source it from the project's root.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpixman-1-dev
  libintelrdfpmath-dev libssl-dev zlib1g-dev libcurl4-openssl-dev
  nlohmann-json3-dev libpugixml-dev libfmt-dev libspdlog-dev libcli11-dev libutfcpp-dev
  fonts-mplus fonts-wqy-microhei
  abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base
  libgtest-dev libgmock-dev libcpp-httplib-dev
)
TEST_PACKAGES=(clang-format xvfb xauth xdotool openssl)
JOBS=${JOBS:-$(nproc)}

say() { printf '==> %s\n' "$*" >&2; }

install_packages() {
  local installed missing=() sudo=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  command -v npm >/dev/null || missing+=(nodejs npm)
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_icons() {
  [[ -f node_modules/@iconify-json/game-icons/icons.json ]] && return 0
  say "Fetching the icon set"
  npm install --no-audit --no-fund --no-package-lock --ignore-scripts --loglevel=error
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    say "Configuring $folder/"
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
  fi
  say "Building $target in $folder/"
  cmake --build "$folder" --target "$target" -j "$JOBS"
}
