# Shared by the scripts: `root` is the checkout, `fail` ends with advice, `with_display` lends a virtual screen.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export NINJA_STATUS="[%f/%t] "

fail() {
  echo "error: $*" >&2
  exit 1
}

with_display() {
  local number pid status=0
  exec {pipe}< <(exec Xvfb -displayfd 1 -screen 0 2048x1536x24 -nolisten tcp -noreset 2>/dev/null)
  pid=$!
  read -r -t 30 -u "$pipe" number || fail "the virtual display did not start; check that Xvfb runs on this machine"
  DISPLAY=:$number QT_QPA_PLATFORM=xcb "$@" || status=$?
  kill "$pid"
  return "$status"
}
