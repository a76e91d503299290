#!/bin/bash
# Runs the program and a test program on a private virtual X display. The program's main window
# must carry its own title only, and the class the desktop matches it by must be the one its
# desktop entry names. Usage: run_xvfb.sh PROGRAM DESKTOP_FILE TEST_PROGRAM
set -u
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (scripts/setup.sh)"; exit 1; }
command -v xprop >/dev/null || { echo "xprop is not installed (scripts/setup.sh)"; exit 1; }
program=$1
desktop=$2
test_program=$3
scratch=$(mktemp -d)
chmod 700 "$scratch"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"

# The class the desktop entry expects.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wmclass" ] || { echo "$desktop names no StartupWMClass"; exit 1; }

cat >"$scratch/inside.sh" <<'INNER'
#!/bin/bash
set -u
program=$1; wmclass=$2; test_program=$3
"$program" &
pid=$!
venster=""
for _ in $(seq 1 100); do
    venster=$(xwininfo -root -children | awk '/"Tessar Algebra V1.1/ { print $1; exit }')
    [ -n "$venster" ] && break
    sleep 0.1
done
status=0
if [ -z "$venster" ]; then
    echo "no window titled Tessar Algebra V1.1:"
    xwininfo -root -children
    status=1
else
    naam=$(xprop -id "$venster" _NET_WM_NAME)
    klasse=$(xprop -id "$venster" WM_CLASS)
    echo "$naam"
    echo "$klasse"
    [ "$naam" = '_NET_WM_NAME(UTF8_STRING) = "Tessar Algebra V1.1"' ] || { echo "wrong title"; status=1; }
    [[ "$klasse" == *"\"$wmclass\"" ]] || { echo "the class is not $wmclass"; status=1; }
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
QT_QPA_PLATFORM=xcb "$test_program" || status=1
exit $status
INNER
chmod +x "$scratch/inside.sh"
env -u WAYLAND_DISPLAY HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch" XDG_DATA_HOME="$scratch/home/data" \
    QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 timeout 150 \
    xvfb-run -a -s "-screen 0 1024x768x24" "$scratch/inside.sh" "$program" "$wmclass" "$test_program"
