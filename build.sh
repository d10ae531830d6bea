#!/usr/bin/env bash
# Set-up, build and start of Custovar10 on a Debian machine.
#   ./build.sh test   install what is missing, build, run every test
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh build  install what is missing and build only
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
JOBS=${JOBS:-$(nproc)}

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-image-formats-plugins
  libquazip1-qt6-dev zlib1g-dev libpugixml-dev libssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth librsvg2-bin libxcb1-dev
  qt6-multimedia-dev ffmpeg gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local gen=()
  if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" "${gen[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
  fi
  cmake --build "$BUILD_DIR" -j "$JOBS"
}

cmd=${1:-run}
case "$cmd" in
  test)
    install_missing
    configure_and_build
    export QT_QPA_PLATFORM=offscreen
    cd "$BUILD_DIR"
    ctest --output-on-failure -j "$JOBS" --timeout 300
    ;;
  run)
    install_missing
    configure_and_build
    shift || true
    # Without arguments: the demo project, on a simulated gateway at
    # 127.0.0.1 that ends with the program.
    demo="$BUILD_DIR/bin/data/demo/Demo.cvp"
    if [ $# -eq 0 ] && [ -f "$demo" ]; then
      cache_value() { sed -n "s/^$1:STRING=//p" "$BUILD_DIR/CMakeCache.txt"; }
      # The simulated gateway serves its camera's pictures on the next port.
      http_port=$(( $(cache_value CUSTOVAR_DEMO_PORT) + 1 ))
      export CUSTOVAR_CAMERA_URL="http://{host}:$http_port/telecamera.jpg"
      "$BUILD_DIR/bin/gatewaysim" --port "$(cache_value CUSTOVAR_DEMO_PORT)" \
        --password "$(cache_value CUSTOVAR_DEMO_PASSWORD)" --http-port "$http_port" &
      sim=$!
      trap 'kill "$sim" 2>/dev/null || true' EXIT
      "$BUILD_DIR/bin/Custovar10" "$demo"
      exit $?
    fi
    exec "$BUILD_DIR/bin/Custovar10" "$@"
    ;;
  build)
    install_missing
    configure_and_build
    ;;
  *)
    echo "usage: $0 test|run|build" >&2
    exit 2
    ;;
esac
