// The desktop check's hands in a Wayland session: a pointer and a keyboard of its own, created
// through the compositor's virtual-pointer and virtual-keyboard interfaces, that act as a user's.
//
//   vantorel_wayland_input COMMAND ...     one command, then the program ends
//   vantorel_wayland_input                 commands from the standard input, one a line; each is
//                                          answered with a line "ok" (or "error: ...") once the
//                                          compositor has taken it
//
// Commands (screen pixels of the compositor's layout; key names are keysym names such as Escape,
// Return, BackSpace, Down, a, 3; a modifier is written before the key, e.g. alt+Down, ctrl+a):
//   tap X Y [BUTTON]     the pointer jumps to X, Y (no movement on the way) and clicks there;
//                        BUTTON left (default), right or middle
//   move X Y             the pointer jumps to X, Y
//   press [BUTTON] / release [BUTTON]
//   key NAME ...         each key pressed and released in turn
//   type TEXT            the characters of TEXT typed one after another (the rest of the line)
//
// The screen's size comes from the compositor's first output (or VANTOREL_SCREEN=WxH).
#include "virtual-keyboard-client.h"
#include "virtual-pointer-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Output_Size {
    int width = 0, height = 0;
};

struct Session {
    wl_display* display = nullptr;
    wl_seat* seat = nullptr;
    wl_output* output = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    zwlr_virtual_pointer_v1* pointer = nullptr;
    zwp_virtual_keyboard_v1* keyboard = nullptr;
    Output_Size screen;
    xkb_context* xkb = nullptr;
    xkb_keymap* keymap = nullptr;
    xkb_mod_index_t shift = XKB_MOD_INVALID, ctrl = XKB_MOD_INVALID, alt = XKB_MOD_INVALID;
};

uint32_t now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint32_t(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// ---- The registry and the output's size ------------------------------------------------------
void output_geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                     int32_t) {}
void output_mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    auto* s = static_cast<Session*>(data);
    if (flags & WL_OUTPUT_MODE_CURRENT) s->screen = {width, height};
}
void output_done(void*, wl_output*) {}
void output_scale(void*, wl_output*, int32_t) {}
const wl_output_listener output_listener = {output_geometry, output_mode, output_done,
                                            output_scale,    nullptr,     nullptr};

void global_added(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto* s = static_cast<Session*>(data);
    const std::string i = interface;
    if (i == wl_seat_interface.name && !s->seat) {
        s->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (i == wl_output_interface.name && !s->output) {
        s->output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
        wl_output_add_listener(s->output, &output_listener, s);
    } else if (i == zwlr_virtual_pointer_manager_v1_interface.name) {
        s->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (i == zwp_virtual_keyboard_manager_v1_interface.name) {
        s->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
    (void)version;
}
void global_removed(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registry_listener = {global_added, global_removed};

// ---- The keyboard's key map --------------------------------------------------------------------
// A plain US layout; its text goes to the compositor through a shared memory file.
bool upload_keymap(Session& s) {
    s.xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!s.xkb) return false;
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    s.keymap = xkb_keymap_new_from_names(s.xkb, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!s.keymap) return false;
    char* text = xkb_keymap_get_as_string(s.keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text) return false;
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("vantorel-keymap", MFD_CLOEXEC);
    bool ok = fd >= 0 && write(fd, text, size) == ssize_t(size);
    std::free(text);
    if (ok) zwp_virtual_keyboard_v1_keymap(s.keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
    if (fd >= 0) close(fd);
    s.shift = xkb_keymap_mod_get_index(s.keymap, XKB_MOD_NAME_SHIFT);
    s.ctrl = xkb_keymap_mod_get_index(s.keymap, XKB_MOD_NAME_CTRL);
    s.alt = xkb_keymap_mod_get_index(s.keymap, XKB_MOD_NAME_ALT);
    return ok;
}

// The key that gives a keysym, and whether it needs Shift (its second level).
struct Key_Stroke {
    xkb_keycode_t code = 0;
    bool shifted = false;
};

std::optional<Key_Stroke> stroke_for(const Session& s, xkb_keysym_t sym) {
    std::optional<Key_Stroke> found;
    const xkb_keycode_t first = xkb_keymap_min_keycode(s.keymap), last = xkb_keymap_max_keycode(s.keymap);
    for (int level = 0; level < 2 && !found; ++level)
        for (xkb_keycode_t code = first; code <= last && !found; ++code) {
            const xkb_keysym_t* syms = nullptr;
            const int n =
                xkb_keymap_key_get_syms_by_level(s.keymap, code, 0, xkb_level_index_t(level), &syms);
            for (int i = 0; i < n; ++i)
                if (syms[i] == sym) found = Key_Stroke{code, level == 1};
        }
    return found;
}

uint32_t mask(xkb_mod_index_t index) {
    return index == XKB_MOD_INVALID ? 0 : 1u << index;
}

void send_key(Session& s, const Key_Stroke& k, uint32_t mods) {
    if (k.shifted) mods |= mask(s.shift);
    zwp_virtual_keyboard_v1_modifiers(s.keyboard, mods, 0, 0, 0);
    // The compositor numbers keys as the kernel does: 8 below the key map's numbers.
    zwp_virtual_keyboard_v1_key(s.keyboard, now_ms(), k.code - 8, WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(s.keyboard, now_ms(), k.code - 8, WL_KEYBOARD_KEY_STATE_RELEASED);
    zwp_virtual_keyboard_v1_modifiers(s.keyboard, 0, 0, 0, 0);
    wl_display_roundtrip(s.display);
}

// A key by name with its modifiers ("alt+Down").
std::string press_named_key(Session& s, const std::string& chord) {
    uint32_t mods = 0;
    std::string rest = chord;
    for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        const std::string mod = rest.substr(0, plus);
        if (mod == "shift")
            mods |= mask(s.shift);
        else if (mod == "ctrl")
            mods |= mask(s.ctrl);
        else if (mod == "alt")
            mods |= mask(s.alt);
        else
            return "unknown modifier " + mod;
        rest = rest.substr(plus + 1);
    }
    const xkb_keysym_t sym = xkb_keysym_from_name(rest.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (sym == XKB_KEY_NoSymbol) return "unknown key " + rest;
    const std::optional<Key_Stroke> k = stroke_for(s, sym);
    if (!k) return "no key gives " + rest;
    send_key(s, *k, mods);
    return {};
}

std::string type_text(Session& s, const std::string& text) {
    for (unsigned char c : text) {
        const xkb_keysym_t sym = xkb_utf32_to_keysym(c);
        const std::optional<Key_Stroke> k = stroke_for(s, sym);
        if (!k) return std::string("no key types '") + char(c) + "'";
        send_key(s, *k, 0);
    }
    return {};
}

// ---- The pointer ---------------------------------------------------------------------------------
void jump(Session& s, int x, int y) {
    zwlr_virtual_pointer_v1_motion_absolute(s.pointer, now_ms(), uint32_t(x), uint32_t(y),
                                            uint32_t(s.screen.width), uint32_t(s.screen.height));
    zwlr_virtual_pointer_v1_frame(s.pointer);
    wl_display_roundtrip(s.display);
}

void button(Session& s, uint32_t which, bool down) {
    zwlr_virtual_pointer_v1_button(s.pointer, now_ms(), which,
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(s.pointer);
    wl_display_roundtrip(s.display);
}

std::optional<uint32_t> button_named(const std::string& name) {
    if (name.empty() || name == "left") return BTN_LEFT;
    if (name == "right") return BTN_RIGHT;
    if (name == "middle") return BTN_MIDDLE;
    return std::nullopt;
}

// Runs one command line; returns an error text, empty when it went through.
std::string run(Session& s, const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb.empty()) return {};
    if (verb == "tap" || verb == "move") {
        int x = -1, y = -1;
        std::string name;
        in >> x >> y >> name;
        if (x < 0 || y < 0 || x >= s.screen.width || y >= s.screen.height)
            return "a point on the screen is needed";
        const std::optional<uint32_t> b = button_named(name);
        if (!b) return "unknown button " + name;
        jump(s, x, y);
        if (verb == "tap") {
            button(s, *b, true);
            button(s, *b, false);
        }
        return {};
    }
    if (verb == "press" || verb == "release") {
        std::string name;
        in >> name;
        const std::optional<uint32_t> b = button_named(name);
        if (!b) return "unknown button " + name;
        button(s, *b, verb == "press");
        return {};
    }
    if (verb == "key") {
        std::string chord;
        bool any = false;
        while (in >> chord) {
            any = true;
            if (std::string why = press_named_key(s, chord); !why.empty()) return why;
        }
        return any ? std::string() : std::string("key wants a key name");
    }
    if (verb == "type") {
        std::string text;
        std::getline(in, text);
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        return type_text(s, text);
    }
    return "unknown command " + verb;
}

bool connect(Session& s) {
    s.display = wl_display_connect(nullptr);
    if (!s.display) {
        std::cerr << "vantorel_wayland_input: no Wayland display\n";
        return false;
    }
    wl_registry* registry = wl_display_get_registry(s.display);
    wl_registry_add_listener(registry, &registry_listener, &s);
    wl_display_roundtrip(s.display);
    wl_display_roundtrip(s.display);
    if (const char* size = std::getenv("VANTOREL_SCREEN"))
        std::sscanf(size, "%dx%d", &s.screen.width, &s.screen.height);
    if (!s.seat || !s.pointers || !s.keyboards) {
        std::cerr << "vantorel_wayland_input: the compositor offers no virtual pointer and keyboard\n";
        return false;
    }
    if (s.screen.width <= 0 || s.screen.height <= 0) {
        std::cerr << "vantorel_wayland_input: the screen's size is unknown\n";
        return false;
    }
    s.pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(s.pointers, s.seat);
    s.keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(s.keyboards, s.seat);
    if (!upload_keymap(s)) {
        std::cerr << "vantorel_wayland_input: no key map\n";
        return false;
    }
    wl_display_roundtrip(s.display);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Session s;
    if (!connect(s)) return 2;
    if (argc > 1) {
        std::string line;
        for (int i = 1; i < argc; ++i)
            line += std::string(i > 1 ? " " : "") + argv[i];
        const std::string why = run(s, line);
        if (!why.empty()) std::cerr << "vantorel_wayland_input: " << why << "\n";
        wl_display_roundtrip(s.display);
        return why.empty() && wl_display_get_error(s.display) == 0 ? 0 : 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string why = run(s, line);
        if (wl_display_get_error(s.display) != 0) {
            std::cout << "error: the compositor refused the input" << std::endl;
            return 1;
        }
        std::cout << (why.empty() ? std::string("ok") : "error: " + why) << std::endl;
    }
    return 0;
}
