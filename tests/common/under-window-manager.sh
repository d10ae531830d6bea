#!/bin/sh
# Runs a command under the openbox window manager on the display given
# (xvfb-run gives one): openbox starts it once it manages the screen and
# ends when it ends. The command's exit code is this script's.
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
{
  printf '#!/bin/sh\n'
  for arg in "$@"; do
    printf "'%s' " "$(printf '%s' "$arg" | sed "s/'/'\\\\''/g")"
  done
  printf '\necho $? > "%s/rc"\nopenbox --exit\n' "$dir"
} > "$dir/run"
chmod +x "$dir/run"
openbox --startup "$dir/run"
[ -f "$dir/rc" ] || { echo "openbox did not run the command" >&2; exit 1; }
exit "$(cat "$dir/rc")"
