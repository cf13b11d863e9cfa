# The desktop check on a headless weston compositor (a desktop with a panel across the top of the
# output), the program natively through Qt's Wayland plugin. weston offers a client no way to place
# its windows and no virtual input, so this check only looks: the start screen, placed by the
# compositor, lies wholly on the output beside the panel. Sourced by scripts/check-desktop for the
# desktop name "weston", in a subshell, after its helpers (probe, wait_for, has, fail, ...) are
# defined. Screenshots are taken through weston's own screenshooter (allowed by --debug). Needs
# weston and ImageMagick; scripts/install-deps installs them.

WESTON_PID="" WESTON_RUNTIME=""

weston_cleanup() {
    [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
    for pid in "$APP_PID" "$WESTON_PID"; do
        [ -n "$pid" ] && { wait "$pid" 2>/dev/null || true; }
    done
    APP_PID="" WESTON_PID=""
    [ -n "$WESTON_RUNTIME" ] && rm -rf "$WESTON_RUNTIME"
    [ -n "$TMP" ] && rm -rf "$TMP"
    WESTON_RUNTIME="" TMP=""
    return 0
}

start_weston() {
    local i
    WESTON_RUNTIME=$(mktemp -d)
    chmod 700 "$WESTON_RUNTIME"
    printf '[core]\nidle-time=0\n[shell]\nlocking=false\n' > "$WESTON_RUNTIME/weston.ini"
    env -i PATH="$PATH" HOME=/nonexistent XDG_RUNTIME_DIR="$WESTON_RUNTIME" \
        weston --backend=headless-backend.so --width="$SCREEN_W" --height="$SCREEN_H" --use-pixman --debug \
        --config="$WESTON_RUNTIME/weston.ini" --socket=wayland-check >"$TMP/weston.log" 2>&1 &
    WESTON_PID=$!
    for ((i = 0; i < 200; i++)); do
        [ -S "$WESTON_RUNTIME/wayland-check" ] && break
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.05
    done
    [ -S "$WESTON_RUNTIME/wayland-check" ] || { fail "weston did not start ($(tail -n 3 "$TMP/weston.log"))"; return 1; }
    export WAYLAND_DISPLAY=$WESTON_RUNTIME/wayland-check
}

shot() {
    STEP=$((STEP + 1))
    local folder
    folder=$(mktemp -d -p "$TMP")
    (cd "$folder" && XDG_RUNTIME_DIR="$WESTON_RUNTIME" timeout 10 weston-screenshooter >/dev/null 2>&1) || true
    mv "$folder"/*.png "$(printf '%s/%02d-%s.png' "$SHOTS" "$STEP" "$1")" 2>/dev/null
    rm -rf "$folder"
}

# The start screen lies wholly on the output: its header's colour begins on the screen at most its
# height above the output's bottom (the first rows of the header in the middle of the output, above
# the welcome screen, tell where the start screen's top is).
start_screen_on_output() {
    local file line r g b h top
    file=$(printf '%s/%02d-%s.png' "$SHOTS" "$STEP" start)
    [ -f "$file" ] || { fail "no screenshot of the start screen"; return 1; }
    line=$(awk '$1 == "header"' "$TMP/now")
    [ -n "$line" ] || { fail "no header over the start screen"; return 1; }
    set -- $line
    r=$6 g=$7 b=$8
    h=$(place_of frmStart | awk '{ print $4 }')
    [ -n "$h" ] || { fail "the start screen has no place in the read-out"; return 1; }
    top=$(convert "$file" -crop "1x$SCREEN_H+$((SCREEN_W / 2))+0" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,\([0-9]*\):[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
        awk -v r="$r" -v g="$g" -v b="$b" '{ d = ($2 - r) ^ 2 + ($3 - g) ^ 2 + ($4 - b) ^ 2; if (d <= 300) { print $1; exit } }')
    [ -n "$top" ] || { fail "the header's colour ($r $g $b) is nowhere in the middle of the output"; return 1; }
    # (The header's first rows are its top line: the start screen begins a few rows above its colour.)
    [ $((top - 6 + h)) -le "$SCREEN_H" ] ||
        { fail "the start screen (${h} px tall, its header from y $top) reaches below the ${SCREEN_H} px output"; return 1; }
}

weston_session() {
    wait_for "welcome screen" "^modal frmWelcome\$" "^control frmWelcome lblOK " || return 1
    sleep 0.5
    probe || true
    shot start
    start_screen_on_output || return 1
}

# One run on weston at $SIZE; its screenshots land in $SHOTS_ROOT/weston[-WxH].
weston_check() {
    begin_wayland_run weston "${1:-}" weston_cleanup weston weston-screenshooter convert || return 1
    start_weston || return 1
    cp -r "$PROGRAM_DIR" "$TMP/prog"
    mkdir -m 700 "$TMP/run"
    XDG_RUNTIME_DIR="$TMP/run" QT_QPA_PLATFORM=wayland VANTOREL_TEST_PROBE="$TMP/probe" \
        "$TMP/prog/Vantorel" >"$TMP/program.log" 2>&1 &
    APP_PID=$!
    if weston_session; then
        weston_cleanup
        return 0
    fi
    sed 's/^/    program: /' "$TMP/program.log" | tail -20 >&2
    weston_cleanup
    return 1
}
