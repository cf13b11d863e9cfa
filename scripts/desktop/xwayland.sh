# The desktop check under XWayland: the program as an X client (Qt's xcb plugin) of the X server that
# a headless sway runs for it, clicked as a user clicks, through the compositor's own pointer (the
# input client of tools/wayland_input), so that sway sees every click and stacks and focuses its
# windows on it as it would for a user. Keys go to the X server's keyboard focus with xdotool (the
# same window a key of the compositor's keyboard reaches: the X server hands every key to the window
# sway gave the X focus); the virtual keyboard's keymap upload is left out, as Xwayland 22 has been
# seen to crash on it. Sourced by scripts/check-desktop for the desktop name "xwayland", in a
# subshell, after scripts/desktop/sway.sh, whose helpers it uses.
#
# sway runs as an unprivileged user (see sway.sh), and so does its X server, which opens /dev/null
# for writing (on some containers only root may) and admits only its own user. The session runs in
# a private mount and network namespace: a fresh /tmp/.X11-unix (so the X server's display number
# and its abstract socket clash with no other X server of the machine), a null device anyone may
# write, and root admitted to the X server (xhost). Every client (the program, xdotool, grim,
# swaymsg, the input client) joins the namespace with nsenter. Needs unshare and nsenter
# (util-linux), xhost, Xwayland and what sway.sh needs; scripts/install-deps installs them.

NS_PID=""
SWAY_XWAYLAND=force
XDISPLAY=""

# A command inside the session's namespace.
in_session() { nsenter -t "$NS_PID" -m -n --wd="$PWD" -- "$@"; }
# The helpers of sway.sh reach the compositor, its screen and the X server through these.
swaymsg() { in_session swaymsg "$@"; }
grim() { in_session grim "$@"; }
xdotool() { in_session env DISPLAY="$XDISPLAY" xdotool "$@"; }

xwayland_cleanup() {
    sway_cleanup
    [ -n "$NS_PID" ] && kill "$NS_PID" 2>/dev/null
    [ -n "$NS_PID" ] && { wait "$NS_PID" 2>/dev/null || true; }
    NS_PID=""
    return 0
}

# The namespace: held open by a sleeping process that made its mounts.
start_namespace() {
    local i
    mkdir -p "$TMP/dev"
    unshare --mount --net --propagation private -- sh -c '
        mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix &&
        mount -t tmpfs -o mode=755 tmpfs "$1" &&
        mknod -m 666 "$1/null" c 1 3 && mount --bind "$1/null" /dev/null &&
        touch "$1/ready" && exec sleep 100000' sh "$TMP/dev" >"$TMP/namespace.log" 2>&1 &
    NS_PID=$!
    for ((i = 0; i < 100; i++)); do
        in_session test -e "$TMP/dev/ready" 2>/dev/null && break
        kill -0 "$NS_PID" 2>/dev/null || break
        sleep 0.05
    done
    in_session test -e "$TMP/dev/ready" 2>/dev/null ||
        { fail "no private namespace for the X server ($(tail -n 2 "$TMP/namespace.log"))"; return 1; }
    SWAY_WRAP=(nsenter -t "$NS_PID" -m -n --wd="$PWD" --)
}

# sway's X server: up, its display found, root admitted.
start_x_server() {
    local i
    for ((i = 0; i < 200; i++)); do
        XDISPLAY=$(in_session ls /tmp/.X11-unix 2>/dev/null | sed -n 's/^X\([0-9]*\)$/:\1/p' | head -n 1)
        [ -n "$XDISPLAY" ] && in_session env DISPLAY="$XDISPLAY" xdpyinfo >/dev/null 2>&1 && break
        [ -n "$XDISPLAY" ] && [ "$(id -u)" -eq 0 ] &&
            in_session runuser -u "$SWAY_USER" -- env DISPLAY="$XDISPLAY" xhost +si:localuser:root >/dev/null 2>&1
        kill -0 "$SWAY_PID" 2>/dev/null || break
        sleep 0.1
    done
    in_session env DISPLAY="$XDISPLAY" xdpyinfo >/dev/null 2>&1 ||
        { fail "sway's X server did not start or does not admit $(id -un) ($(tail -n 3 "$TMP/sway.log"))"; return 1; }
}

start_input() {
    [ -x "$INPUT_CLIENT" ] || { fail "no input client at $INPUT_CLIENT (built with the program when the Wayland client library is there)"; return 1; }
    coproc INPUT { exec nsenter -t "$NS_PID" -m -n --wd="$PWD" -- env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$INPUT_CLIENT" 2>"$TMP/input.log"; }
    sleep 0.2
    kill -0 "$INPUT_PID" 2>/dev/null || { fail "the input client did not start ($(tail -n 2 "$TMP/input.log"))"; return 1; }
}
# A click as a user's hand gives it: the pointer comes to the point, rests, then presses. (A pointer
# that jumps onto an X window and presses at once, in one frame of the compositor, enters the
# window, moves and presses at the same server time, and Qt takes no press from it: the welcome's
# OK and the menus' items then miss the click. A user's pointer is moving in long before the press.)
tap_at() {
    hands move "$(($1 - 4))" "$(($2 - 3))" || return 1
    sleep 0.1
    hands move "$1" "$2" || return 1
    sleep 0.15
    hands press && hands release
}
key() { xdotool key --clearmodifiers "$@"; }
type_text() { xdotool type --delay 20 "$1"; }

# A click beside the popup, and Esc then closes it: the keys are still with it.
beside_then_esc() {
    local popup=$1 what=$2 then=$3
    click_beside "$popup" "$what" || return 1
    key Escape || return 1
    wait_for "$what closed with Esc after a click beside it" "$then" || return 1
}

xwayland_session() {
    wait_for "welcome screen" "^modal frmWelcome\$" "^control frmWelcome lblOK " || return 1
    sleep 0.3
    shot "welcome"
    click frmWelcome lblOK || return 1
    check_main frmStart || return 1
    shot "start"

    # A drop-down menu's item takes a click: Settings from the Setup menu.
    click frmHeader lblMenu_Setup || return 1
    wait_for "Setup menu" "^control frmMenuSetup .* Settings\$" || return 1
    sleep 0.2
    shot "menu-Setup"
    click_item frmMenuSetup "Settings" || return 1
    wait_for "settings screen" "^modal frmSetupSound\$" || return 1
    sleep 0.5
    shot "settings-screen"
    beside_then_esc frmSetupSound "settings-screen" "^modal -\$" || return 1
    check_main frmStart || return 1

    # '01: a name that is no player's yet, START asks whether to make a profile; No (Esc) plays on.
    choose_game "'01" frm01 || return 1
    click frm01 "cboPlayer(1)" || return 1
    wait_for "box 1 focused" '^focus frm01/cboPlayer\(1\)$' || return 1
    type_text Bob || return 1
    wait_for "Bob typed" '^control frm01 cboPlayer\(1\) [0-9]+ [0-9]+ Bob$' || return 1
    click frmHeader lblStart || return 1
    wait_for "new-player question" "^modal frmMessage\$" || return 1
    sleep 0.3
    shot "01-new-player-question"
    beside_then_esc frmMessage "01-new-player-question" "^game running=1 " || return 1
    wait_for "game started" "^current frm01\$" "^modal -\$" || return 1
    check_main frm01 || return 1

    # A message popup: the quit question, No with Esc.
    key Escape || return 1
    wait_for "quit question" "^modal frmMessage\$" || return 1
    sleep 0.3
    shot "01-quit-question"
    beside_then_esc frmMessage "01-quit-question" "^modal -\$" || return 1
    check_main frm01 || return 1

    # Exit: the quit question (Yes), the start screen, then the end.
    click frmHeader lblMenu_Exit || return 1
    wait_for "quit question" "^modal frmMessage\$" || return 1
    key Return || return 1
    check_main frmStart || return 1
    ends_with_exit
}

# One run under XWayland at $SIZE; its screenshots land in $SHOTS_ROOT/xwayland[-WxH].
xwayland_check() {
    begin_wayland_run xwayland "${1:-}" xwayland_cleanup sway swaymsg grim jq convert compare unshare nsenter \
        xhost xdpyinfo xdotool Xwayland || return 1
    start_namespace || return 1
    start_sway || return 1
    start_x_server || return 1
    start_input || return 1
    cp -r "$PROGRAM_DIR" "$TMP/prog"
    mkdir -m 700 "$TMP/run"
    in_session env DISPLAY="$XDISPLAY" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_RUNTIME_DIR="$TMP/run" \
        QT_QPA_PLATFORM=xcb VANTOREL_TEST_PROBE="$TMP/probe" "$TMP/prog/Vantorel" >"$TMP/program.log" 2>&1 &
    APP_PID=$!
    if xwayland_session; then
        xwayland_cleanup
        return 0
    fi
    sed 's/^/    program: /' "$TMP/program.log" | tail -20 >&2
    xwayland_cleanup
    return 1
}
