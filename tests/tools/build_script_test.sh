#!/usr/bin/env bash
# What ./build.sh run and ./build.sh test build and start, with stand-ins for
# cmake, ctest, dpkg-query, the simulator and the program that write down
# what they were asked.
#   build_script_test.sh [BUILD_SCRIPT]
set -uo pipefail
# The cases give the demo port themselves; one the caller gave (as in
# CUSTOVAR_DEMO_PORT=20100 ./build.sh test) is not theirs.
unset CUSTOVAR_DEMO_PORT
# The same for a camera address: the cases that want one give it.
unset CUSTOVAR_CAMERA_URL
script=$(realpath "${1:-$(dirname "$0")/../../build.sh}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

mkdir -p "$work/tools" "$work/build/bin/data/demo"
log="$work/log"
touch "$work/build/bin/data/demo/Demo.cvp"
cat >"$work/tools/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$LOG"
if [ "$1" = -S ]; then
  port=20000
  for a in "$@"; do case "$a" in -DCUSTOVAR_DEMO_PORT=*) port=${a#*=} ;; esac; done
  if [ -f "$BUILD/CMakeCache.txt" ] && ! [[ " $* " == *" -DCUSTOVAR_DEMO_PORT="* ]]; then exit 0; fi
  printf 'CUSTOVAR_DEMO_PORT:STRING=%s\nCUSTOVAR_DEMO_PASSWORD:STRING=12345\n' "$port" \
    >"$BUILD/CMakeCache.txt"
fi
EOF
cat >"$work/tools/ctest" <<'EOF'
#!/usr/bin/env bash
echo "ctest $*" >>"$LOG"
EOF
cat >"$work/tools/dpkg-query" <<'EOF'
#!/usr/bin/env bash
echo "install ok installed"
EOF
cat >"$work/build/bin/gatewaysim" <<'EOF'
#!/usr/bin/env bash
echo "gatewaysim $*" >>"$LOG"
if [ -n "${SIM_TAKEN:-}" ]; then
  echo "gatewaysim: cannot listen on 127.0.0.1:$2: The bound address is already in use" >&2
  exit 1
fi
echo "listening on 127.0.0.1:$2"
echo "camera pictures on http://127.0.0.1:$6/telecamera.jpg"
exec sleep 30
EOF
cat >"$work/build/bin/Custovar10" <<'EOF'
#!/usr/bin/env bash
echo "program started: $* camera=$CUSTOVAR_CAMERA_URL" >>"$LOG"
EOF
chmod +x "$work/tools/"* "$work/build/bin/gatewaysim" "$work/build/bin/Custovar10"

# Runs the script with the stand-ins; its output in $work/out.
run() {
  : >"$log"
  env PATH="$work/tools:$PATH" LOG="$log" BUILD="$work/build" BUILD_DIR="$work/build" JOBS=1 \
    "$@" >"$work/out" 2>&1
}
has() { grep -qF -- "$1" "$log"; }

# run builds only what it starts, then the simulator and the program.
run "$script" run
status=$?
[ $status -eq 0 ] || fail "run ended with $status: $(cat "$work/out")"
has "cmake --build $work/build -j 1 --target Custovar10 --target demo_project --target gatewaysim" ||
  fail "run builds more or less than what it starts: $(grep -- --build "$log")"
has "gatewaysim --port 20000 --password 12345 --http-port 20001" || fail "the simulator on 20000"
has "program started: $work/build/bin/data/demo/Demo.cvp camera=http://{host}:20001/telecamera.jpg" ||
  fail "the program on the demo: $(grep program "$log")"

# A camera address the user gives is the one the program is started with.
run env CUSTOVAR_CAMERA_URL='http://viewer:secret@{host}:8080/snap.jpg' "$script" run
has "program started: $work/build/bin/data/demo/Demo.cvp camera=http://viewer:secret@{host}:8080/snap.jpg" ||
  fail "the given camera address is replaced: $(grep program "$log")"
has "gatewaysim --port 20000" || fail "no simulated gateway beside the given camera"

# Another port for the demo: the build folder is configured for it.
run env CUSTOVAR_DEMO_PORT=20100 "$script" run
if ! has "cmake -S" || ! has "-DCUSTOVAR_DEMO_PORT=20100"; then
  fail "the port is not handed to the build"
fi
has "gatewaysim --port 20100 --password 12345 --http-port 20101" || fail "the simulator on 20100"
# ... and stays for the next run.
run "$script" run
has "gatewaysim --port 20100" || fail "the port given last does not stay"

# A port that is taken: a message that says which, and no program.
run env SIM_TAKEN=1 "$script" run
status=$?
[ $status -ne 0 ] || fail "a taken port is no failure"
if ! grep -q "20100" "$work/out" || ! grep -q "CUSTOVAR_DEMO_PORT" "$work/out"; then
  fail "no message naming the port: $(cat "$work/out")"
fi
has "program started" && fail "the program started without its gateway"

# A port that is none.
run env CUSTOVAR_DEMO_PORT=70000 "$script" run
status=$?
[ $status -eq 2 ] || fail "a bad port ends with $status"
has "program started" && fail "the program started with a bad port"

# test builds everything, then runs every test.
run "$script" test
grep -- "--build" "$log" | grep -q -- "--target" && fail "test builds only some targets"
has "ctest" || fail "test runs no tests"

[ $failures -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
