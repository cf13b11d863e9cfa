# The desktop check in a Wayland session: the program on a headless sway compositor (the wlroots
# desktop), natively through Qt's Wayland plugin, driven as a user would through the project's own
# input client (tools/wayland_input: a virtual pointer and keyboard of the compositor), with
# screenshots taken by grim. Sourced by scripts/check-desktop for the desktop name "sway", in a
# subshell, after its helpers (probe, wait_for, has, label, expect_label, fail, choose_game,
# start_game, ...) are defined; the X-only helpers are replaced here by their Wayland forms.
#
# A Wayland client knows nothing of where the compositor put its windows: the read-out gives the
# places the program believes in (its own windows at their own corners), and the compositor's tree
# (swaymsg) the places on the screen. A window the compositor lists is found there by its size;
# what it does not list (a placed window: a menu, the computer-level popup) stands relative to the
# main screen, as the program asked.
#
# sway does not run as root: run as root, the compositor runs as the unprivileged user
# vantorel-check (created when missing); the program and the helpers connect to its socket.
# Needs sway, swaymsg, grim, jq, ImageMagick and the built input client (build/tools/
# vantorel_wayland_input); scripts/install-deps installs the packages.

SWAY_USER=vantorel-check
INPUT_CLIENT=${VANTOREL_WAYLAND_INPUT:-build/tools/vantorel_wayland_input}
SWAY_PID="" INPUT_PID="" RUNTIME=""
# For the XWayland look (scripts/desktop/xwayland.sh): whether sway runs an X server ("force": from
# its start), and what sway is started through.
SWAY_XWAYLAND=${SWAY_XWAYLAND:-disable}
SWAY_WRAP=()

sway_cleanup() {
    [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null
    [ -n "$INPUT_PID" ] && kill "$INPUT_PID" 2>/dev/null
    [ -n "$SWAY_PID" ] && kill "$SWAY_PID" 2>/dev/null
    for pid in "$APP_PID" "$INPUT_PID" "$SWAY_PID"; do
        [ -n "$pid" ] && { wait "$pid" 2>/dev/null || true; }
    done
    APP_PID="" INPUT_PID="" SWAY_PID=""
    [ -n "$RUNTIME" ] && rm -rf "$RUNTIME"
    [ -n "$TMP" ] && rm -rf "$TMP"
    RUNTIME="" TMP=""
    return 0
}

# ---- The compositor --------------------------------------------------------------------------------
start_sway() {
    local i as=()
    RUNTIME=$(mktemp -d)
    chmod 700 "$RUNTIME"
    if [ "$(id -u)" -eq 0 ]; then
        id "$SWAY_USER" >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$SWAY_USER" ||
            { fail "could not create the user $SWAY_USER for sway"; return 1; }
        chown "$SWAY_USER:" "$RUNTIME"
        as=(runuser -u "$SWAY_USER" --)
    fi
    cat > "$RUNTIME/config" <<EOF
output HEADLESS-1 mode $SIZE position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
xwayland $SWAY_XWAYLAND
EOF
    chmod 644 "$RUNTIME/config"
    "${SWAY_WRAP[@]}" "${as[@]}" env -i PATH="$PATH" HOME=/nonexistent XDG_RUNTIME_DIR="$RUNTIME" WLR_BACKENDS=headless \
        WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$RUNTIME/config" >"$TMP/sway.log" 2>&1 &
    SWAY_PID=$!
    for ((i = 0; i < 200; i++)); do
        WAYLAND_SOCKET_PATH=$(find "$RUNTIME" -maxdepth 1 -name 'wayland-*' -type s 2>/dev/null | head -n 1)
        SWAYSOCK=$(find "$RUNTIME" -maxdepth 1 -name 'sway-ipc.*.sock' -type s 2>/dev/null | head -n 1)
        [ -n "$WAYLAND_SOCKET_PATH" ] && [ -n "$SWAYSOCK" ] && swaymsg -s "$SWAYSOCK" -t get_outputs >/dev/null 2>&1 && break
        kill -0 "$SWAY_PID" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$WAYLAND_SOCKET_PATH" ] && [ -n "$SWAYSOCK" ] || { fail "sway did not start ($(tail -n 3 "$TMP/sway.log"))"; return 1; }
    # The helpers and the program reach the compositor by the socket's full path.
    export WAYLAND_DISPLAY=$WAYLAND_SOCKET_PATH SWAYSOCK
}

# The windows on the screen as the compositor has them: "x y w h" a line, bottom to top.
compositor_windows() {
    swaymsg -s "$SWAYSOCK" -t get_tree -r 2>/dev/null |
        jq -r '.. | objects | select(.type == "floating_con" or (.type == "con" and .pid != null))
               | select(.visible) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}
# The window that has the keyboard, as the compositor has it: "x y w h".
compositor_focus() {
    swaymsg -s "$SWAYSOCK" -t get_tree -r 2>/dev/null |
        jq -r '.. | objects | select(.focused == true and .pid != null)
               | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

# ---- Places on the screen -----------------------------------------------------------------------------
# The offset "dx dy" from the program's place of a window of the read-out to its place on the screen:
# the compositor's window of its size, or for a window the compositor does not list (a placed
# window, a control of the header) that of the main screen. Empty when the window is nowhere.
offset_of() {
    local name=$1 x y w h cx cy cw ch
    if has "^placed $name\$" || [ "$name" = frmHeader ]; then name=$(awk '$1 == "current" { print $2 }' "$TMP/now"); fi
    read -r x y w h <<< "$(place_of "$name")"
    [ -n "$h" ] || return 0
    while read -r cx cy cw ch; do
        [ "$cw" = "$w" ] && [ "$ch" = "$h" ] && { echo "$((cx - x)) $((cy - y))"; return 0; }
    done <<< "$(compositor_windows)"
    return 0
}
# A point of a window of the read-out (the program's coordinates) on the screen: "x y".
on_screen() {
    local off
    off=$(offset_of "$1")
    [ -n "$off" ] || return 1
    set -- $off "$2" "$3"
    echo "$(($3 + $1)) $(($4 + $2))"
}
# A window's place on the screen: "x y w h".
screen_place() {
    local at x y w h
    read -r x y w h <<< "$(place_of "$1")"
    at=$(on_screen "$1" "$x" "$y") || return 1
    echo "$at $w $h"
}

# ---- The user's hands and eyes ----------------------------------------------------------------------
start_input() {
    [ -x "$INPUT_CLIENT" ] || { fail "no input client at $INPUT_CLIENT (built with the program when the Wayland client library is there)"; return 1; }
    # (bash names the client's process INPUT_PID.)
    coproc INPUT { exec "$INPUT_CLIENT" 2>&1; }
}
# One command for the input client, answered "ok" once the compositor took it.
hands() {
    local reply=""
    printf '%s\n' "$*" >&"${INPUT[1]}" 2>/dev/null || { fail "the input client has gone"; return 1; }
    read -r -t 10 reply <&"${INPUT[0]}" || true
    [ "$reply" = ok ] || { fail "the input client answered '$reply' to '$*'"; return 1; }
}
key() {
    local k
    for k in "$@"; do
        [ "$k" = --clearmodifiers ] && continue
        hands key "$k" || return 1
    done
}
type_text() { hands type "$1"; }
tap_at() { hands tap "$1" "$2"; }

shot() {
    STEP=$((STEP + 1))
    grim "$(printf '%s/%02d-%s.png' "$SHOTS" "$STEP" "$1")" 2>/dev/null
}
pixel() {
    grim -g "$1,$2 1x1" - 2>/dev/null | convert - -depth 8 txt:- 2>/dev/null |
        sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# A rectangle of the screen into a file: x y w h file.
grab() { grim -g "$1,$2 $3x$4" "$5" 2>/dev/null; }

click() {
    local window=$1 name=$2 line at
    line=$(awk -v w="$window" -v n="$name" '$1 == "control" && $2 == w && $3 == n' "$TMP/now")
    [ -n "$line" ] || { fail "no control $window $name on screen"; return 1; }
    set -- $line
    at=$(on_screen "$window" "$4" "$5") || { fail "$window is not on the screen"; return 1; }
    tap_at $at
}
click_item() {
    local menu=$1 caption=$2 line at
    line=$(awk -v w="$menu" -v c="$caption" '$1 == "control" && $2 == w { n = $3; x = $4; y = $5; $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); if ($0 == c) print n, x, y }' "$TMP/now")
    [ -n "$line" ] || { fail "no item $caption in $menu"; return 1; }
    set -- $line
    at=$(on_screen "$menu" "$2" "$3") || { fail "$menu is not on the screen"; return 1; }
    tap_at $at
}
tap_board() {
    local line at current
    wait_for "the board ready for a dart" "^game running=1 sound=0 " || return 1
    line=$(awk '$1 == "board"' "$TMP/now")
    [ -n "$line" ] || { fail "no board on screen"; return 1; }
    current=$(awk '$1 == "current" { print $2 }' "$TMP/now")
    set -- $line
    at=$(on_screen "$current" $(($2 + (BX * $4 + 7200) / 14400)) $(($3 + (BY * $5 + 7200) / 14400))) ||
        { fail "$current is not on the screen"; return 1; }
    tap_at $at
}

# The header shows its own colour on the screen (a pixel left of Games, below its top line).
header_shown() {
    local line r g b got current at
    line=$(awk '$1 == "header"' "$TMP/now")
    current=$(awk '$1 == "current" { print $2 }' "$TMP/now")
    [ -n "$line" ] || { WHY="no header over $current"; return 1; }
    set -- $line
    r=$6 g=$7 b=$8
    at=$(on_screen "$current" $(($2 + 4)) $(($3 + 4))) || { WHY="$current is not on the screen"; return 1; }
    got=$(pixel $at)
    [[ "$got" =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || { WHY="no pixel read from the screen ($got)"; return 1; }
    set -- $got
    [ $(( ($1 - r) * ($1 - r) + ($2 - g) * ($2 - g) + ($3 - b) * ($3 - b) )) -le 300 ] ||
        { WHY="header not visible: pixel $got at $at, header colour $r $g $b"; return 1; }
}
main_settled() {
    local name=$1
    has "^current $name\$" || { WHY="$name is not the main screen"; return 1; }
    has "^active $name\$" || { WHY="$name is not the active window"; return 1; }
    has "^focus $name/" || { WHY="the keys do not go to $name"; return 1; }
    [ "$(awk '$1 == "window" { print $2 }' "$TMP/now")" = "$name" ] || { WHY="other windows shown beside $name"; return 1; }
    [ "$(compositor_windows | grep -c .)" = 1 ] || { WHY="the compositor shows $(compositor_windows | grep -c .) windows"; return 1; }
    header_shown
}

# Colour distance of two "r g b" texts, squared.
colour_distance() {
    local a=($1) b=($2)
    echo $(( (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]) ))
}
# Pixels that differ between two pictures of the same size.
changed_pixels() {
    # (Counts of a million pixels and more come as 1.23457e+06.)
    { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true; } | awk '{ printf "%d\n", $1 }'
}

# ---- The checks ---------------------------------------------------------------------------------------
# A drop-down menu opens under its label: the compositor shows it where the program put it beside
# the main screen, its top under the header and its left edge at or left of its label, in the
# menu's white border and the theme's background; Esc closes it.
menu_under_label() {
    local menu=$1 label lx ly mx my mw mh got back
    wait_for "header" "^control frmHeader lblMenu_$menu " || return 1
    read -r lx ly <<< "$(awk -v n="lblMenu_$menu" '$1 == "control" && $2 == "frmHeader" && $3 == n { print $4, $5 }' "$TMP/now")"
    click frmHeader "lblMenu_$menu" || return 1
    wait_for "$menu menu" "^window frmMenu$menu " || return 1
    sleep 0.3
    probe || true
    read -r mx my mw mh <<< "$(screen_place "frmMenu$menu")"
    [ -n "$mh" ] || { fail "the $menu menu is nowhere on the screen"; return 1; }
    read -r lx ly <<< "$(on_screen frmHeader "$lx" "$ly")"
    shot "menu-$menu"
    [ "$mx" -le "$lx" ] && [ "$lx" -le $((mx + mw + mw)) ] && [ "$my" -gt "$ly" ] && [ "$my" -le $((ly + 60)) ] ||
        { fail "the $menu menu (at $mx,$my) is not under its label (at $lx,$ly)"; return 1; }
    back=$(awk '$1 == "header" { print $6, $7, $8 }' "$TMP/now")
    got=$(pixel $((mx + mw / 2)) $((my)))
    [ "$(colour_distance "$got" "255 255 255")" -le 300 ] ||
        { fail "no white border of the $menu menu at its top ($((mx + mw / 2)),$my: $got)"; return 1; }
    got=$(pixel $((mx + 5)) $((my + 5)))
    [ "$(colour_distance "$got" "$back")" -le 300 ] ||
        { fail "the $menu menu's background is not on the screen at $((mx + 5)),$((my + 5)) ($got, not $back)"; return 1; }
    key Escape || return 1
    wait_gone "the $menu menu" "^window frmMenu$menu " || return 1
}

# Typed into a player box, a name is on the screen at once (before any other input): the box's
# pixels change with the text.
typed_name_shows() {
    local window=$1 box=$2 name=$3 line x y before after i n
    click "$window" "$box" || return 1
    wait_for "$box focused" "^focus $window/$(printf '%s' "$box" | sed 's/[()]/\\&/g')\$" || return 1
    line=$(awk -v w="$window" -v n="$box" '$1 == "control" && $2 == w && $3 == n' "$TMP/now")
    set -- $line
    read -r x y <<< "$(on_screen "$window" "$4" "$5")"
    # The text begins at the box's left: a band from left of the centre to the centre, as wide as
    # half the box on a large screen.
    local band
    band=$(awk -v w="$window" -v n="$box" '$1 == "place" && $2 == w && $3 == n { print int($6 / 2) - 8; exit }' "$TMP/now")
    [ "${band:-0}" -gt 150 ] 2>/dev/null || band=150
    sleep 0.6
    before="$TMP/box-before.png" after="$TMP/box-after.png"
    grab $((x - band)) $((y - 9)) "$band" 18 "$before"
    type_text "$name" || return 1
    wait_for "$name typed" "^control $window $(printf '%s' "$box" | sed 's/[()]/\\&/g') [0-9]+ [0-9]+ $name\$" || return 1
    for ((i = 0; i < 10; i++)); do
        grab $((x - band)) $((y - 9)) "$band" 18 "$after"
        n=$(changed_pixels "$before" "$after")
        [ "${n:-0}" -ge 40 ] 2>/dev/null && break
        sleep 0.1
    done
    shot "typed-${name// /-}"
    [ "${n:-0}" -ge 40 ] 2>/dev/null || { fail "$name typed into $window $box is not on the screen ($n pixels changed)"; return 1; }
}

# The computer-level popup stands beside the settings panel where the program put it (not over the
# panel), in its own grey, and the keys stay in the player box.
computer_popup() {
    local mx my mw mh got
    click frm01 "cboPlayer(3)" || return 1
    wait_for "box 3 focused" '^focus frm01/cboPlayer\(3\)$' || return 1
    key alt+Down || return 1
    sleep 0.3
    shot "player-list"
    type_text Computer || return 1
    key Return || return 1
    wait_for "computer-level popup" "^window frmCPU_PopUp " '^control frm01 cboPlayer\(3\) [0-9]+ [0-9]+ Computer$' || return 1
    sleep 0.3
    probe || true
    # Where the program put it beside the screen's panel: its grey is on the screen there.
    read -r mx my mw mh <<< "$(place_of frmCPU_PopUp)"
    read -r mx my <<< "$(on_screen frm01 "$mx" "$my")"
    shot "computer-level-popup"
    got=$(pixel $((mx + 8)) $((my + mh - 8)))
    [ "$(colour_distance "$got" "228 230 234")" -le 300 ] ||
        { fail "the computer-level popup is not at $mx,$my beside the settings panel ($got)"; return 1; }
    cpu_popup_leaves_boxes_free || return 1
    key x || return 1
    wait_for "a letter typed into the box" '^control frm01 cboPlayer\(3\) [0-9]+ [0-9]+ Computerx$' || return 1
    key ctrl+a BackSpace || return 1
    wait_for "the box emptied" '^control frm01 cboPlayer\(3\) [0-9]+ [0-9]+ $' || return 1
}

# The computer setup screen stands under the header, as the program puts it on X, and wholly on the
# output: the top of its title bar is at or below the header's bottom, the header shows its colour in
# its lowest rows above the screen, and the rule under the title is on the screen where the read-out
# has it.
cpu_setup_under_header() {
    local hx hy hw hh tx ty tw th wx wy ww wh back got
    probe || true
    read -r hx hy hw hh <<< "$(awk '$1 == "header" { print $2, $3, $4, $5 }' "$TMP/now")"
    read -r tx ty tw th <<< "$(awk '$1 == "place" && $2 == "frmCPU" && $3 == "lblTitleText" { print $4, $5, $6, $7 }' "$TMP/now")"
    read -r wx wy ww wh <<< "$(screen_place frmCPU)"
    [ -n "$hh" ] && [ -n "$th" ] && [ -n "$wh" ] || { fail "no header, title or computer setup screen on the screen"; return 1; }
    read -r hx hy <<< "$(on_screen frmHeader "$hx" "$hy")"
    read -r tx ty <<< "$(on_screen frmCPU "$tx" "$ty")"
    [ "$wy" -ge 0 ] && [ $((wy + wh)) -le "$SCREEN_H" ] ||
        { fail "the computer setup screen ($wx $wy $ww $wh) is not wholly on the ${SCREEN_W}x$SCREEN_H output"; return 1; }
    [ "$ty" -ge $((hy + hh)) ] ||
        { fail "the computer setup screen's title (from y $ty) covers the header (to y $((hy + hh)))"; return 1; }
    back=$(awk '$1 == "header" { print $6, $7, $8 }' "$TMP/now")
    got=$(pixel $((tx + tw / 2)) $((hy + hh - 2)))
    [ "$(colour_distance "$got" "$back")" -le 300 ] ||
        { fail "the header's lowest rows do not show above the computer setup screen ($got at $((tx + tw / 2)),$((hy + hh - 2)), not $back)"; return 1; }
    # (A row either way: the rule and the title are placed each to its own nearest pixel.)
    local dy
    for dy in 0 -1 1; do
        got=$(pixel $((tx + tw / 2)) $((ty + th + dy)))
        [ "$(colour_distance "$got" "59 72 105")" -le 300 ] && return 0
    done
    fail "the computer setup screen's title rule is not at y $((ty + th)) ($got)"
}

# A popup stands above the window it belongs to: the compositor has it on top with the keyboard,
# and its own picture covers what was shown there before it.
popup_on_top() {
    local popup=$1 before=$2 what=$3 px py pw ph top focus n
    probe || true
    read -r px py pw ph <<< "$(screen_place "$popup")"
    [ -n "$ph" ] || { fail "$what is nowhere on the screen"; return 1; }
    top=$(compositor_windows | tail -n 1)
    focus=$(compositor_focus)
    shot "$what"
    [ "$top" = "$px $py $pw $ph" ] || { fail "$what ($px $py $pw $ph) is not on top ($top is)"; return 1; }
    [ "$focus" = "$px $py $pw $ph" ] || { fail "$what does not have the keyboard ($focus has)"; return 1; }
    grab "$px" "$py" "$pw" "$ph" "$TMP/popup-now.png"
    convert "$before" -crop "${pw}x$ph+$px+$py" +repage "$TMP/popup-before.png" 2>/dev/null
    n=$(changed_pixels "$TMP/popup-before.png" "$TMP/popup-now.png")
    [ "${n:-0}" -ge $((pw * ph / 4)) ] 2>/dev/null || { fail "$what is not on the screen over the window beneath ($n pixels changed)"; return 1; }
}

# A click beside an open popup, on the blocked window beneath it, leaves the popup where it was:
# on top, with the keyboard, its picture unchanged on the screen. The click lands on the window the
# popup stands over (the main screen, or the popup beneath it when one is named), left or right of
# the popup at half its height.
click_beside() {
    local popup=$1 what=$2 under=${3:-} px py pw ph ux uy uw uh x y top focus n i
    probe || true
    [ -n "$under" ] || under=$(awk '$1 == "current" { print $2 }' "$TMP/now")
    read -r px py pw ph <<< "$(screen_place "$popup")"
    read -r ux uy uw uh <<< "$(screen_place "$under")"
    [ -n "$ph" ] && [ -n "$uh" ] || { fail "$what or $under is nowhere on the screen"; return 1; }
    y=$((py + ph / 2))
    if [ $((px - ux)) -ge 40 ]; then
        x=$((px - 20))
    elif [ $((ux + uw - px - pw)) -ge 40 ]; then
        x=$((px + pw + 20))
    else
        fail "no room beside $what ($px $py $pw $ph) on $under ($ux $uy $uw $uh)"
        return 1
    fi
    grab "$px" "$py" "$pw" "$ph" "$TMP/beside-before.png"
    tap_at "$x" "$y" || return 1
    # The compositor acts on the click at once; a popup that takes its place back does so within a
    # few frames.
    for ((i = 0; i < 20; i++)); do
        sleep 0.1
        top=$(compositor_windows | tail -n 1)
        focus=$(compositor_focus)
        [ "$top" = "$px $py $pw $ph" ] && [ "$focus" = "$px $py $pw $ph" ] && break
    done
    sleep 0.2
    shot "$what-clicked-beside"
    [ "$top" = "$px $py $pw $ph" ] || { fail "a click beside $what at $x,$y put $top above it ($focus has the keyboard)"; return 1; }
    [ "$focus" = "$px $py $pw $ph" ] || { fail "a click beside $what at $x,$y took its keyboard ($focus has it)"; return 1; }
    # (A popup with running lights, the new-record one, changes a little by itself; one that went
    # beneath changes nearly wholly.)
    grab "$px" "$py" "$pw" "$ph" "$TMP/beside-after.png"
    n=$(changed_pixels "$TMP/beside-before.png" "$TMP/beside-after.png")
    [ "${n:-0}" -le $((pw * ph / 8)) ] 2>/dev/null ||
        { fail "$what is no longer shown after a click beside it ($n pixels changed)"; return 1; }
}

sway_session() {
    local wx wy ww wh sx sy sw sh
    # Start-up: the welcome screen centred on the start screen, closed with its OK.
    wait_for "welcome screen" "^modal frmWelcome\$" "^control frmWelcome lblOK " || return 1
    sleep 0.3
    probe || true
    read -r sx sy sw sh <<< "$(screen_place frmStart)"
    read -r wx wy ww wh <<< "$(screen_place frmWelcome)"
    shot "welcome"
    [ -n "$wh" ] && [ -n "$sh" ] || { fail "the welcome or start screen is not on the screen"; return 1; }
    [ "$sx" -ge 0 ] && [ "$sy" -ge 0 ] && [ $((sx + sw)) -le "$SCREEN_W" ] && [ $((sy + sh)) -le "$SCREEN_H" ] ||
        { fail "the start screen ($sx $sy $sw $sh) is not wholly on the ${SCREEN_W}x$SCREEN_H output"; return 1; }
    local dx=$(((wx + ww / 2) - (sx + sw / 2))) dy=$(((wy + wh / 2) - (sy + sh / 2)))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
        { fail "the welcome screen at $wx,$wy is not centred on the start screen at $sx,$sy"; return 1; }
    click frmWelcome lblOK || return 1
    check_main frmStart || return 1
    shot "start"

    local menu
    for menu in Games Setup View Help; do menu_under_label "$menu" || return 1; done
    check_main frmStart || return 1

    # The credits window: its see-through edge shows the start screen as it was beneath it.
    grim "$TMP/before-credits.png"
    click frmHeader lblMenu_Help || return 1
    wait_for "Help menu" "^control frmMenuHelp .* Credits\$" || return 1
    click_item frmMenuHelp "Credits" || return 1
    wait_for "credits" "^modal frmCredits\$" || return 1
    sleep 0.5
    probe || true
    local cx cy cw ch px was now
    read -r cx cy cw ch <<< "$(screen_place frmCredits)"
    shot "credits"
    [ -n "$ch" ] || { fail "the credits window is nowhere on the screen"; return 1; }
    # (At the brightest point of the strip the window's left edge covered: black there would be
    # the window's own.)
    read -r px was <<< "$(convert "$TMP/before-credits.png" -crop "1x$ch+$((cx + 2))+$cy" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,\([0-9]*\):[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
        awk '{ s = $2 + $3 + $4; if (s > best) { best = s; line = $1 " " $2 " " $3 " " $4 } } END { print line }')"
    [ -n "$was" ] && [ "$(colour_distance "$was" "0 0 0")" -gt 300 ] ||
        { fail "nothing beneath the credits window's left edge to tell it by ($was)"; return 1; }
    now=$(pixel $((cx + 2)) $((cy + px)))
    [ "$(colour_distance "$now" "$was")" -le 300 ] ||
        { fail "the credits window's see-through edge is drawn ($now at $((cx + 2)),$((cy + px)); the screen beneath was $was)"; return 1; }
    click_beside frmCredits "credits" || return 1
    key Escape || return 1
    wait_for "credits closed" "^modal -\$" || return 1
    check_main frmStart || return 1

    # The settings screen from the Setup menu, closed with Esc.
    click frmHeader lblMenu_Setup || return 1
    wait_for "Setup menu" "^control frmMenuSetup .* Settings\$" || return 1
    click_item frmMenuSetup "Settings" || return 1
    wait_for "settings screen" "^modal frmSetupSound\$" || return 1
    sleep 0.5
    shot "settings-screen"
    click_beside frmSetupSound "settings-screen" || return 1
    key Escape || return 1
    wait_for "settings screen closed" "^modal -\$" || return 1
    check_main frmStart || return 1

    # The computer setup screen from the Setup menu, closed with Esc.
    click frmHeader lblMenu_Setup || return 1
    wait_for "Setup menu" "^control frmMenuSetup .* Computer\$" || return 1
    click_item frmMenuSetup "Computer" || return 1
    wait_for "computer setup screen" "^modal frmCPU\$" || return 1
    sleep 0.5
    shot "computer-setup"
    cpu_setup_under_header || return 1
    click_beside frmCPU "computer-setup" || return 1
    key Escape || return 1
    wait_for "computer setup closed" "^modal -\$" || return 1
    check_main frmStart || return 1

    # '01: names typed into the settings panel show at once; the computer-level popup; taps score.
    choose_game "'01" frm01 || return 1
    shot "01-settings-panel"
    typed_name_shows frm01 "cboPlayer(1)" Ann || return 1
    typed_name_shows frm01 "cboPlayer(2)" "Player 2" || return 1
    computer_popup || return 1
    start_game frm01 || return 1
    BX=7200 BY=4220 tap_board || return 1
    expect_label frm01 "lblDartValue(1)" T20 "a tap on T20" || return 1
    BX=9551 BY=3964 tap_board || return 1
    expect_label frm01 "lblDartValue(2)" S18 "a tap on S18" || return 1
    BX=3123 BY=10162 tap_board || return 1
    expect_label frm01 "lblDartValue(3)" D16 "a tap on D16" || return 1
    shot "01-three-darts"
    key Return || return 1
    expect_label frm01 "lblP1Out(1)" 391 "501 - 60 - 18 - 32 after Enter" || return 1
    # Esc asks to quit; No (Esc) keeps the game.
    key Escape || return 1
    wait_for "quit question" "^modal frmMessage\$" || return 1
    sleep 0.3
    shot "01-quit-question"
    click_beside frmMessage "01-quit-question" || return 1
    key Escape || return 1
    wait_for "question closed" "^modal -\$" || return 1
    check_main frm01 || return 1

    # Golf to its end with Ann: the end-of-game screen, and the new record over it.
    choose_game "Golf" frmGolf || return 1
    typed_name_shows frmGolf "cboPlayer(1)" Ann || return 1
    # A name that is no player's yet: START asks whether to make a profile; No (Esc) plays on.
    typed_name_shows frmGolf "cboPlayer(2)" Bob || return 1
    click frmHeader lblStart || return 1
    wait_for "new-player question" "^modal frmMessage\$" || return 1
    sleep 0.3
    click_beside frmMessage "golf-new-player-question" || return 1
    key Escape || return 1
    wait_for "game started" "^current frmGolf\$" "^game running=1 " "^modal -\$" || return 1
    check_main frmGolf || return 1
    local hole
    for ((hole = 1; hole <= 18; hole++)); do
        wait_for "player 1 on hole $hole" "^game running=1 sound=0 player=1 " || return 1
        key 3 Return || return 1
        wait_for "player 2 on hole $hole" "^game running=1 sound=0 player=2 " || return 1
        key 4 Return || return 1
    done
    wait_for "end-of-game screen" "^modal frmGameOver\$" || return 1
    sleep 0.5
    grim "$TMP/game-over.png"
    shot "golf-game-over"
    wait_for "new-record popup" "^modal frmNewRecord\$" || return 1
    sleep 0.5
    popup_on_top frmNewRecord "$TMP/game-over.png" "new-record" || return 1
    click_beside frmNewRecord "new-record" || return 1
    key Escape || return 1
    wait_for "the new-record popup closed" "^modal frmGameOver\$" || return 1
    click_beside frmGameOver "golf-game-over" || return 1
    key Escape || return 1
    # Ann's 54 unlocks "Under Par" once the end-of-game screen has gone.
    wait_for "achievement popup" "^modal frmUnlocked\$" || return 1
    sleep 0.3
    shot "golf-achievement"
    # Its see-through corners show the screen beneath, as the window's shape does under X.
    local ax ay aw ah got
    read -r ax ay aw ah <<< "$(screen_place frmUnlocked)"
    got=$(pixel $((ax + 8)) $((ay + ah / 2)))
    [ -n "$ah" ] && [ "$(colour_distance "$got" "0 0 0")" -gt 300 ] ||
        { fail "the achievement popup's see-through part is drawn ($got at $((ax + 8)),$((ay + ah / 2)))"; return 1; }
    click_beside frmUnlocked "golf-achievement" || return 1
    key Escape || return 1
    wait_for "the achievement popup closed" "^modal -\$" || return 1
    check_main frmGolf || return 1
    expect_label frmGolf "lblTotal(1)" 54 "Golf: 18 holes of 3 strokes" || return 1

    # Exit: back to the start screen, then the end.
    click frmHeader lblMenu_Exit || return 1
    check_main frmStart || return 1
    ends_with_exit
}

# Exit on the start screen ends the program, without an error.
ends_with_exit() {
    click frmHeader lblMenu_Exit || return 1
    local deadline=$((SECONDS + WAIT_SECONDS))
    while kill -0 "$APP_PID" 2>/dev/null; do
        [ $SECONDS -ge $deadline ] && { fail "the program did not end after Exit"; return 1; }
        sleep 0.05
    done
    wait "$APP_PID" || { fail "the program ended with an error"; return 1; }
    APP_PID=""
}

# One run of the Wayland session at $SIZE; its screenshots land in $SHOTS_ROOT/sway[-WxH].
sway_check() {
    begin_wayland_run sway "${1:-}" sway_cleanup sway swaymsg grim jq convert compare || return 1
    start_sway || return 1
    start_input || return 1
    cp -r "$PROGRAM_DIR" "$TMP/prog"
    local players="$TMP/prog/Players"
    printf 'P_Name: Ann\r\n' > "$players/Ann.info"
    cp "$players/PlayerStats.bak" "$players/Ann.stats"
    cp "$players/BlankAchievements.txt" "$players/Ann.Achievements"
    printf 'Ann\r\n' >> "$players/Players.lst"
    mkdir -m 700 "$TMP/run"
    XDG_RUNTIME_DIR="$TMP/run" QT_QPA_PLATFORM=wayland VANTOREL_TEST_PROBE="$TMP/probe" \
        "$TMP/prog/Vantorel" >"$TMP/program.log" 2>&1 &
    APP_PID=$!
    if sway_session; then
        sway_cleanup
        return 0
    fi
    sed 's/^/    program: /' "$TMP/program.log" | tail -20 >&2
    sway_cleanup
    return 1
}
