#!/usr/bin/env bash
# Set-up, build and start of Custovar10 on a Debian machine.
#   ./build.sh test   install what is missing, build everything, run every test
#   ./build.sh run    install what is missing, build what it starts (the
#                     program with its language pack and skin, the demo
#                     project and the gateway simulator), start the program
#   ./build.sh build  install what is missing and build everything
#   ./build.sh sanitize  build everything in build-sanitize with
#                     AddressSanitizer and UndefinedBehaviorSanitizer, run
#                     every test there, halting on the first report
# CUSTOVAR_DEMO_PORT=N ./build.sh run: the demo's gateway on port N (and its
# camera pictures on N+1) instead of 20000, for a machine where 20000 is
# taken; the port stays for later runs until another is given.
# CUSTOVAR_CAMERA_URL=... ./build.sh run: the camera consoles ask that address
# for their pictures instead of the simulator's.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
JOBS=${JOBS:-$(nproc)}

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-image-formats-plugins
  libquazip1-qt6-dev zlib1g-dev libpugixml-dev libssl-dev libcurl4-openssl-dev ca-certificates
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth openbox librsvg2-bin libxcb1-dev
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

cache_value() { sed -n "s/^$1:STRING=//p" "$BUILD_DIR/CMakeCache.txt"; }

# Configures the build folder (once, and again when another demo port is
# given), then builds the targets named, or everything.
configure_and_build() {
  local gen=() port_def=()
  if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
  if [ -n "${CUSTOVAR_DEMO_PORT:-}" ]; then
    if ! [[ "$CUSTOVAR_DEMO_PORT" =~ ^[0-9]{1,5}$ ]] || ((10#$CUSTOVAR_DEMO_PORT < 1)) ||
      ((10#$CUSTOVAR_DEMO_PORT > 65534)); then
      echo "CUSTOVAR_DEMO_PORT must be a port from 1 to 65534 (its camera takes the next one)," \
        "not '$CUSTOVAR_DEMO_PORT'" >&2
      exit 2
    fi
    port_def=(-DCUSTOVAR_DEMO_PORT="$((10#$CUSTOVAR_DEMO_PORT))")
  fi
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" "${gen[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
      "${port_def[@]}" "${EXTRA_CMAKE_ARGS[@]}"
  elif [ ${#port_def[@]} -gt 0 ] && [ "$(cache_value CUSTOVAR_DEMO_PORT)" != "$((10#$CUSTOVAR_DEMO_PORT))" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" "${port_def[@]}"
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$BUILD_DIR" -j "$JOBS" "${targets[@]}"
}

# Starts the demo's gateway simulator in the background (pid in $sim) and
# waits until it listens; a port another program holds ends the start with
# what to do.
start_simulator() {
  local port=$1 password=$2
  local http_port=$((port + 1))
  local log="$BUILD_DIR/gatewaysim.log"
  "$BUILD_DIR/bin/gatewaysim" --port "$port" --password "$password" --http-port "$http_port" \
    >"$log" 2>&1 &
  sim=$!
  for _ in $(seq 100); do
    if grep -q '^camera pictures on' "$log"; then
      echo "The demo's gateway (gatewaysim) listens on 127.0.0.1:$port."
      return 0
    fi
    if ! kill -0 "$sim" 2>/dev/null; then
      cat "$log" >&2
      echo "The demo's gateway cannot listen on port $port (or $http_port for its camera" \
        "pictures): another program uses it. Give it others, e.g." \
        "CUSTOVAR_DEMO_PORT=$(((port + 100) % 65000)) $0 run" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "The demo's gateway did not start listening (see $log)." >&2
  return 1
}

EXTRA_CMAKE_ARGS=()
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
    # Only what this starts: the program (with its configuration, language
    # pack and default skin), the demo project and the gateway simulator.
    configure_and_build Custovar10 demo_project gatewaysim
    shift || true
    # Without arguments: the demo project, on a simulated gateway at
    # 127.0.0.1 that ends with the program.
    demo="$BUILD_DIR/bin/data/demo/Demo.cvp"
    if [ $# -eq 0 ] && [ -f "$demo" ]; then
      port=$(cache_value CUSTOVAR_DEMO_PORT)
      sim=""
      trap 'if [ -n "$sim" ]; then kill "$sim" 2>/dev/null || true; fi' EXIT
      start_simulator "$port" "$(cache_value CUSTOVAR_DEMO_PASSWORD)" || exit 1
      # The simulated gateway serves its camera's pictures on the next port,
      # unless the user names a camera of their own.
      simulated_camera="http://{host}:$((port + 1))/telecamera.jpg"
      export CUSTOVAR_CAMERA_URL="${CUSTOVAR_CAMERA_URL:-$simulated_camera}"
      "$BUILD_DIR/bin/Custovar10" "$demo"
      exit $?
    fi
    exec "$BUILD_DIR/bin/Custovar10" "$@"
    ;;
  build)
    install_missing
    configure_and_build
    ;;
  sanitize)
    install_missing
    # A folder of its own, so that the normal build stays as it is; optimised
    # with line tables, so that a report names its lines.
    BUILD_DIR=$ROOT/build-sanitize
    BUILD_TYPE=RelWithDebInfo
    EXTRA_CMAKE_ARGS=(-DCUSTOVAR_SANITIZE=ON)
    configure_and_build
    export QT_QPA_PLATFORM=offscreen
    cd "$BUILD_DIR"
    ctest --output-on-failure -j "$JOBS" --timeout 900
    ;;
  *)
    echo "usage: $0 test|run|build|sanitize" >&2
    exit 2
    ;;
esac
