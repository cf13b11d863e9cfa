# The desktop check on weston (a desktop with a panel across the top of the output), the program
# natively through Qt's Wayland plugin. weston offers a client no way to place its windows and no
# virtual input; it runs here nested in an X server (Xvfb, its x11 backend: one X window as its
# output), so that xdotool on that X server gives it a real pointer and keyboard, and the X server's
# screen is a screenshot of its output. The check: the start screen, placed by the compositor, lies
# wholly on the output beside the panel; a click beside each kind of popup (the settings screen,
# the new-player question at START, a message popup) leaves the popup on top, and Esc then closes
# it (the keys are still with it). The program's read-out gives each window's place in its own
# coordinates only: the main screen is found on the screen by its header's colour, a popup by what
# changed on the screen when it came up. Sourced by scripts/check-desktop for the desktop name
# "weston", in a subshell, after its helpers (probe, wait_for, has, fail, ...) are defined. Needs
# weston, Xvfb, xdotool and ImageMagick; scripts/install-deps installs them.

WESTON_PID="" WESTON_RUNTIME=""
# Rows of the X server's screen below weston's window: the pointer rests there out of the output
# (and enters weston's window from there, which weston needs to take its moves).
PARK_ROWS=20

weston_cleanup() {
    [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    for pid in "$APP_PID" "$WESTON_PID" "$XVFB_PID"; do
        [ -n "$pid" ] && { wait "$pid" 2>/dev/null || true; }
    done
    APP_PID="" WESTON_PID="" XVFB_PID=""
    [ -n "$WESTON_RUNTIME" ] && rm -rf "$WESTON_RUNTIME"
    [ -n "$TMP" ] && rm -rf "$TMP"
    WESTON_RUNTIME="" TMP=""
    return 0
}

start_weston() {
    local i
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x$((SCREEN_H + PARK_ROWS))x24" -nolisten tcp 3>"$TMP/display" >"$TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for ((i = 0; i < 200; i++)); do [ -s "$TMP/display" ] && break; sleep 0.05; done
    [ -s "$TMP/display" ] || { fail "Xvfb did not start"; return 1; }
    export DISPLAY=":$(tr -d '\n' < "$TMP/display")"
    park_pointer
    WESTON_RUNTIME=$(mktemp -d)
    chmod 700 "$WESTON_RUNTIME"
    # The panel's one launcher starts nothing: a click that weston takes at another place than
    # meant must not open a window over the program's.
    convert -size 24x24 xc:gray50 "$WESTON_RUNTIME/launcher.png"
    printf '[core]\nidle-time=0\n[shell]\nlocking=false\n[launcher]\nicon=%s\npath=/bin/true\n' \
        "$WESTON_RUNTIME/launcher.png" > "$WESTON_RUNTIME/weston.ini"
    env -i PATH="$PATH" HOME=/nonexistent XDG_RUNTIME_DIR="$WESTON_RUNTIME" DISPLAY="$DISPLAY" \
        weston --backend=x11-backend.so --width="$SCREEN_W" --height="$SCREEN_H" --use-pixman \
        --config="$WESTON_RUNTIME/weston.ini" --socket=wayland-check >"$TMP/weston.log" 2>&1 &
    WESTON_PID=$!
    for ((i = 0; i < 200; i++)); do
        [ -S "$WESTON_RUNTIME/wayland-check" ] && [ -n "$(weston_window)" ] && break
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.05
    done
    [ -S "$WESTON_RUNTIME/wayland-check" ] && [ -n "$(weston_window)" ] ||
        { fail "weston did not start ($(tail -n 3 "$TMP/weston.log"))"; return 1; }
    # The keys of the X server go to weston's window (there is no window manager to give it them).
    xdotool windowfocus --sync "$(weston_window)" || { fail "weston's window took no keyboard"; return 1; }
    export WAYLAND_DISPLAY=$WESTON_RUNTIME/wayland-check
}
weston_window() { xwininfo -root -children 2>/dev/null | awk '/"Weston Compositor/ { print $1; exit }'; }
park_pointer() { xdotool mousemove "$((SCREEN_W / 2))" "$((SCREEN_H + PARK_ROWS / 2))"; }

shot() {
    STEP=$((STEP + 1))
    import -window root -crop "${SCREEN_W}x$SCREEN_H+0+0" +repage "$(printf '%s/%02d-%s.png' "$SHOTS" "$STEP" "$1")" 2>/dev/null
}
grab_screen() { import -window root -crop "${SCREEN_W}x$SCREEN_H+0+0" +repage "$1" 2>/dev/null; }
key() { xdotool key --clearmodifiers "$@"; }

# A click as a user's hand gives it: the pointer comes to the point, rests, then presses. weston
# does not always take the pointer where xdotool puts it (a move into its window under load may be
# lost, leaving weston's pointer where it was, e.g. at its output's corner): the pointer enters
# from the spare rows each time, and presses only once weston shows it at the point (its cursor, or
# what the program shows under it, changed the patch around the point from a picture taken while
# the pointer was off the output). Not shown there: off the output again, and once more.
tap_at() {
    local x=$1 y=$2 try px py
    px=$((x > 16 ? x - 16 : 0)) py=$((y > 16 ? y - 16 : 0))
    for ((try = 1; try <= 5; try++)); do
        park_pointer && sleep 0.2
        grab_patch "$px" "$py" "$TMP/tap-off.png"
        xdotool mousemove "$((x - 4))" "$((y - 3))" && sleep 0.1 && xdotool mousemove "$x" "$y" && sleep 0.2
        grab_patch "$px" "$py" "$TMP/tap-on.png"
        if [ "$(compare -metric AE -fuzz 5% "$TMP/tap-off.png" "$TMP/tap-on.png" null: 2>&1 |
                awk '{ printf "%d\n", $1 }')" -gt 20 ] 2>/dev/null; then
            [ "$try" = 1 ] || echo "  (weston took the pointer at $x,$y on move $try)" >&2
            xdotool click 1
            return
        fi
        sleep "0.$try"
    done
    fail "weston never showed the pointer at $x,$y (moved there $((try - 1)) times)"
}
# A 48x48 patch of the output, from x y.
grab_patch() { import -window root -crop "48x48+$1+$2" +repage "$3" 2>/dev/null; }

# Where the main screen's corner is on the screen, "x y": its header's colour begins there (the
# header's top line above it).
MAIN_AT=""
find_main() {
    local line r g b hy hw top left
    probe || true
    line=$(awk '$1 == "header"' "$TMP/now")
    [ -n "$line" ] || { fail "no header over the main screen"; return 1; }
    set -- $line
    hy=$3 hw=$4 r=$6 g=$7 b=$8
    grab_screen "$TMP/main.png"
    top=$(convert "$TMP/main.png" -crop "1x$SCREEN_H+$((SCREEN_W / 2))+0" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,\([0-9]*\):[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
        awk -v r="$r" -v g="$g" -v b="$b" '{ d = ($2 - r) ^ 2 + ($3 - g) ^ 2 + ($4 - b) ^ 2; if (d <= 300) { print $1; exit } }')
    [ -n "$top" ] || { fail "the header's colour ($r $g $b) is nowhere in the middle of the output"; return 1; }
    left=$(convert "$TMP/main.png" -crop "${SCREEN_W}x1+0+$((top + 8))" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^\([0-9]*\),0:[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
        awk -v r="$r" -v g="$g" -v b="$b" '{ d = ($2 - r) ^ 2 + ($3 - g) ^ 2 + ($4 - b) ^ 2; if (d <= 300) { print $1; exit } }')
    MAIN_AT="$left $((top - hy - 1))"
}
# A click on a point of the main screen (in its own coordinates): its controls, its header's and
# its menus' (all placed from the main screen).
tap_main() {
    local mx my
    read -r mx my <<< "$MAIN_AT"
    tap_at $(($1 + mx)) $(($2 + my))
}
click() {
    local at
    at=$(awk -v w="$1" -v n="$2" '$1 == "control" && $2 == w && $3 == n { print $4, $5 }' "$TMP/now")
    [ -n "$at" ] || { fail "no control $1 $2 on screen"; return 1; }
    tap_main $at
}
click_item() {
    local at
    at=$(awk -v w="$1" -v c="$2" '$1 == "control" && $2 == w { x = $4; y = $5; $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); if ($0 == c) print x, y }' "$TMP/now")
    [ -n "$at" ] || { fail "no item $2 in $1"; return 1; }
    tap_main $at
}

# Where a popup stood, "x y w h": the largest patch of the screen that changed between a picture
# with it and one after it closed, as wide as the popup is (its size in the read-out $TMP/popup-size,
# within a few pixels) and at least as tall; the popup is its top part.
popup_place() {
    local with=$1 without=$2 what=$3 w h got gx gy gw gh
    read -r w h < "$TMP/popup-size"
    got=$(compare -fuzz 10% -highlight-color white -lowlight-color black "$with" "$without" \
              -compose src png:- 2>/dev/null | convert - -colorspace gray -threshold 50% \
              -define connected-components:verbose=true -connected-components 4 null: 2>/dev/null |
          awk '/gray\(255\)|white/ { split($2, g, /[x+]/); a = $4 + 0; if (a > best) { best = a; print g[1], g[2], g[3], g[4] } }' | tail -n 1)
    read -r gw gh gx gy <<< "$got"
    # (What the window beneath shows once the popup has gone may change right below it too: a game
    # started by the popup's answer.)
    [ -n "$gy" ] && [ $((gw - w)) -le 4 ] && [ $((w - gw)) -le 4 ] && [ $((gh - h)) -ge -4 ] ||
        { fail "no ${w}x$h popup was on the screen for $what (the largest change as it closed: ${got:-none})"; return 1; }
    echo "$gx $gy $gw $h"
}

# A click beside an open popup leaves it on top with the keyboard: a click on the main screen (in
# its right part at half its height, where weston puts no popup of it) leaves the popup's picture
# unchanged on the screen and the popup the program's modal and active window, and Esc then closes
# it. Where the popup stood is found once it has closed; the click must have been beside it.
click_beside_then_esc() {
    local popup=$1 what=$2 then=$3 px py pw ph mx my mw mh x y n
    sleep 0.5
    probe || true
    awk -v n="$popup" '$1 == "window" && $2 == n { print $5, $6 }' "$TMP/now" > "$TMP/popup-size"
    read -r mx my <<< "$MAIN_AT"
    read -r mw mh <<< "$(awk -v n="$(awk '$1 == "current" { print $2 }' "$TMP/now")" '$1 == "window" && $2 == n { print $5, $6 }' "$TMP/now")"
    [ -s "$TMP/popup-size" ] && [ -n "$mh" ] || { fail "$what or the main screen is not among the program's windows"; return 1; }
    x=$((mx + mw * 7 / 8)) y=$((my + mh / 2))
    grab_screen "$TMP/beside-before.png"
    tap_at "$x" "$y" || return 1
    sleep 0.8
    shot "$what-clicked-beside"
    grab_screen "$TMP/beside-after.png"
    probe || true
    has "^modal $popup\$" && has "^active $popup\$" ||
        { fail "a click beside $what at $x,$y took its activation ($(grep -E '^(active|modal) ' "$TMP/now" | tr '\n' ' '))"; return 1; }
    key Escape || return 1
    wait_for "$what closed with Esc after a click beside it" "$then" || return 1
    sleep 0.5
    park_pointer
    sleep 0.3
    grab_screen "$TMP/beside-closed.png"
    read -r px py pw ph <<< "$(popup_place "$TMP/beside-before.png" "$TMP/beside-closed.png" "$what")"
    [ -n "$ph" ] || return 1
    [ "$x" -lt "$px" ] || [ "$x" -ge $((px + pw)) ] || [ "$y" -lt "$py" ] || [ "$y" -ge $((py + ph)) ] ||
        { fail "the click at $x,$y was on $what ($px $py $pw $ph), not beside it"; return 1; }
    n=$(compare -metric AE -fuzz 10% -extract "${pw}x$ph+$px+$py" "$TMP/beside-before.png" "$TMP/beside-after.png" null: 2>&1 |
        awk '{ printf "%d\n", $1 }')
    [ "${n:-0}" -le $((pw * ph / 8)) ] 2>/dev/null ||
        { fail "a click beside $what at $x,$y hid it ($n of its pixels changed)"; return 1; }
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
    find_main || return 1
    click frmWelcome lblOK || return 1
    wait_for "the welcome closed" "^modal -\$" "^active frmStart\$" || return 1

    # The settings screen from the Setup menu.
    click frmHeader lblMenu_Setup || return 1
    wait_for "Setup menu" "^control frmMenuSetup .* Settings\$" || return 1
    click_item frmMenuSetup "Settings" || return 1
    wait_for "settings screen" "^modal frmSetupSound\$" || return 1
    shot "settings-screen"
    click_beside_then_esc frmSetupSound "settings-screen" "^modal -\$" || return 1

    # '01: a name that is no player's yet; START asks whether to make a profile; No (Esc) plays on.
    click frmHeader lblMenu_Games || return 1
    wait_for "Games menu" "^control frmMenuGames .* '01\$" || return 1
    click_item frmMenuGames "'01" || return 1
    wait_for "the '01 screen" "^current frm01\$" "^modal -\$" "^active frm01\$" || return 1
    sleep 0.5
    find_main || return 1
    click frm01 "cboPlayer(1)" || return 1
    wait_for "box 1 focused" '^focus frm01/cboPlayer\(1\)$' || return 1
    xdotool type --delay 20 Bob
    wait_for "Bob typed" '^control frm01 cboPlayer\(1\) [0-9]+ [0-9]+ Bob$' || return 1
    click frmHeader lblStart || return 1
    wait_for "new-player question" "^modal frmMessage\$" || return 1
    shot "01-new-player-question"
    click_beside_then_esc frmMessage "01-new-player-question" "^game running=1 " || return 1
    wait_for "game started" "^current frm01\$" "^modal -\$" || return 1

    # A message popup: the quit question, No with Esc.
    key Escape || return 1
    wait_for "quit question" "^modal frmMessage\$" || return 1
    shot "01-quit-question"
    click_beside_then_esc frmMessage "01-quit-question" "^modal -\$" || return 1
    wait_for "the game goes on" "^current frm01\$" "^game running=1 " || return 1
}

# One run on weston at $SIZE; its screenshots land in $SHOTS_ROOT/weston[-WxH].
weston_check() {
    begin_wayland_run weston "${1:-}" weston_cleanup weston Xvfb xdotool xwininfo import convert compare || return 1
    start_weston || return 1
    cp -r "$PROGRAM_DIR" "$TMP/prog"
    mkdir -m 700 "$TMP/run"
    env -u DISPLAY XDG_RUNTIME_DIR="$TMP/run" QT_QPA_PLATFORM=wayland VANTOREL_TEST_PROBE="$TMP/probe" \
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
