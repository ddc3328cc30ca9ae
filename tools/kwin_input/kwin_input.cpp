// Drives the pointer and the keyboard of the kwin_wayland that serves
// WAYLAND_DISPLAY, through its fake input protocol: the compositor's own
// input, which reaches its window frames and its shortcuts, where XTest
// inside XWayland reaches only XWayland's windows.
//
// Reads command lines from standard input in the words of xdotool's command
// chains (the part of them the window-manager runs use), carries out each
// line in order and answers it with one line, "ok" or "error: ...":
//
//     mousemove [--screen N] X Y   to X, Y in the compositor's pixels
//     mousedown B | mouseup B      button B: 1 left, 2 middle, 3 right
//     click [--repeat N] [--delay MS] B
//     key [--delay MS] KEYS...     each a chord such as alt+F8 or Return
//     keydown KEYS | keyup KEYS
//     sleep SECONDS
//
// Prints "ready" once kwin has granted the protocol. kwin grants it only to
// a program named as Exec in a .desktop file whose X-KDE-Wayland-Interfaces
// lists org_kde_kwin_fake_input (see tools/with_kwin.sh).
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fake-input-client-protocol.h"

namespace {

using Words = std::vector<std::string>;

struct Globals {
  org_kde_kwin_fake_input* input = nullptr;
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0) return;
  // Absolute moves came with version 3, keys with 4.
  if (version < 4) return;
  static_cast<Globals*>(data)->input =
      static_cast<org_kde_kwin_fake_input*>(wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {Global, GlobalRemoved};

// Linux input codes of X's buttons 1 to 3.
std::uint32_t ButtonCode(const std::string& number) {
  if (number == "1") return BTN_LEFT;
  if (number == "2") return BTN_MIDDLE;
  if (number == "3") return BTN_RIGHT;
  throw std::invalid_argument("unknown button " + number);
}

// Linux input codes of the keys the runs press, by xdotool's names.
std::uint32_t KeyCode(const std::string& name) {
  static const std::map<std::string, std::uint32_t> codes = {
      {"alt", KEY_LEFTALT},   {"super", KEY_LEFTMETA}, {"ctrl", KEY_LEFTCTRL}, {"shift", KEY_LEFTSHIFT},
      {"Return", KEY_ENTER},  {"Escape", KEY_ESC},     {"space", KEY_SPACE},   {"Tab", KEY_TAB},
      {"Left", KEY_LEFT},     {"Right", KEY_RIGHT},    {"Up", KEY_UP},         {"Down", KEY_DOWN},
      {"F1", KEY_F1},         {"F2", KEY_F2},          {"F3", KEY_F3},         {"F4", KEY_F4},
      {"F5", KEY_F5},         {"F6", KEY_F6},          {"F7", KEY_F7},         {"F8", KEY_F8},
      {"F9", KEY_F9},         {"F10", KEY_F10},        {"F11", KEY_F11},       {"F12", KEY_F12},
  };
  const auto code = codes.find(name);
  if (code == codes.end()) throw std::invalid_argument("unknown key " + name);
  return code->second;
}

// The key codes of a chord such as alt+F8, in the order they are pressed.
std::vector<std::uint32_t> Chord(const std::string& chord) {
  std::vector<std::uint32_t> keys;
  std::stringstream parts(chord);
  for (std::string part; std::getline(parts, part, '+');) keys.push_back(KeyCode(part));
  return keys;
}

std::string Take(Words& words) {
  if (words.empty()) throw std::invalid_argument("a command lacks an argument");
  std::string word = words.front();
  words.erase(words.begin());
  return word;
}

// Takes the leading --name value pairs of `names` off `words`.
std::map<std::string, std::string> Options(Words& words, const std::vector<std::string>& names) {
  std::map<std::string, std::string> found;
  while (!words.empty() && words.front().starts_with("--")) {
    const std::string name = words.front().substr(2);
    if (std::find(names.begin(), names.end(), name) == names.end()) break;
    words.erase(words.begin());
    found[name] = Take(words);
  }
  return found;
}

class Compositor {
 public:
  Compositor() : display_(wl_display_connect(nullptr)) {
    if (!display_) throw std::runtime_error("no Wayland display");
    wl_registry* registry = wl_display_get_registry(display_);
    wl_registry_add_listener(registry, &kRegistryListener, &globals_);
    wl_display_roundtrip(display_);
    if (!globals_.input) throw std::runtime_error("kwin offers no fake input (version 4) to this program");
    org_kde_kwin_fake_input_authenticate(globals_.input, "kwin_input", "the window-manager runs");
    Done();
  }
  ~Compositor() { wl_display_disconnect(display_); }

  void Run(Words words) {
    while (!words.empty()) {
      const std::string command = Take(words);
      if (command == "mousemove") {
        Options(words, {"screen"});
        const int x = std::stoi(Take(words));
        const int y = std::stoi(Take(words));
        org_kde_kwin_fake_input_pointer_motion_absolute(globals_.input, wl_fixed_from_int(x), wl_fixed_from_int(y));
      } else if (command == "mousedown" || command == "mouseup") {
        Button(ButtonCode(Take(words)), command == "mousedown");
      } else if (command == "click") {
        const auto found = Options(words, {"repeat", "delay"});
        const std::uint32_t button = ButtonCode(Take(words));
        const int repeat = found.contains("repeat") ? std::stoi(found.at("repeat")) : 1;
        const int delay = found.contains("delay") ? std::stoi(found.at("delay")) : 12;
        for (int i = 0; i < repeat; ++i) {
          if (i) Pause(delay / 1000.0);
          Button(button, true);
          Button(button, false);
        }
      } else if (command == "key") {
        const auto found = Options(words, {"delay"});
        const int delay = found.contains("delay") ? std::stoi(found.at("delay")) : 12;
        // The keys of a command chain run to its next command word.
        while (!words.empty() && !IsCommand(words.front())) {
          const std::vector<std::uint32_t> keys = Chord(Take(words));
          for (const std::uint32_t key : keys) Key(key, true);
          for (auto key = keys.rbegin(); key != keys.rend(); ++key) Key(*key, false);
          Pause(delay / 1000.0);
        }
      } else if (command == "keydown" || command == "keyup") {
        const std::vector<std::uint32_t> keys = Chord(Take(words));
        for (const std::uint32_t key : keys) Key(key, command == "keydown");
      } else if (command == "sleep") {
        Pause(std::stod(Take(words)));
      } else {
        throw std::invalid_argument("unknown command " + command);
      }
    }
    Done();
  }

 private:
  static bool IsCommand(const std::string& word) {
    for (const char* command : {"mousemove", "mousedown", "mouseup", "click", "key", "keydown", "keyup", "sleep"})
      if (word == command) return true;
    return false;
  }

  void Button(std::uint32_t code, bool pressed) {
    org_kde_kwin_fake_input_button(globals_.input, code,
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  }
  void Key(std::uint32_t code, bool pressed) {
    org_kde_kwin_fake_input_keyboard_key(globals_.input, code,
                                         pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  }
  // Waits `seconds` once kwin has taken what came before, so that the pause
  // falls between the events and not after them all.
  void Pause(double seconds) {
    Done();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  // Waits until kwin has taken every request sent so far.
  void Done() {
    if (wl_display_roundtrip(display_) < 0) throw std::runtime_error("the Wayland connection broke");
  }

  wl_display* display_;
  Globals globals_;
};

}  // namespace

int main() {
  try {
    Compositor compositor;
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
      Words words;
      std::stringstream split(line);
      for (std::string word; split >> word;) words.push_back(word);
      try {
        compositor.Run(words);
        std::cout << "ok" << std::endl;
      } catch (const std::invalid_argument& error) {
        std::cout << "error: " << error.what() << std::endl;
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "kwin_input: " << error.what() << '\n';
    return 1;
  }
}
