#pragma once

// The X server's account of a top-level window: its frame from the window
// manager's _NET_FRAME_EXTENTS, its state from _NET_WM_STATE, its place from
// the server's geometry, the mouse's buttons and moves and the keys from
// XInput 2 raw events on the root window (which arrive even while the window
// manager has grabbed the pointer for a drag), grabs of the keyboard from the
// window's focus events, the pointer coming into the window, mutter's marks
// of the window's place (_GTK_EDGE_CONSTRAINTS), the window manager's
// synthetic ConfigureNotify, and the window's destruction. The window
// manager's announcements of resize steps (_NET_WM_SYNC_REQUEST) go to Qt's
// connection alone and are read there; Qt's answer to each, once it has
// drawn the step, is read from the window's sync counter.
//
// It reads them on an X connection of its own, so that they arrive in the
// order in which the server made them, whatever Qt does with its own events
// and however late the program gets to them. The server counts in device
// pixels; everything given out is in Qt's logical pixels. Where the drag
// asks for it, it probes the window manager on that connection too: a
// configure request that asks for nothing.
//
// It also keeps Qt from taking a size that no screen can show: a window
// manager that configures the window larger than the X screen (fluxbox has
// made it 65534 by 65534) would have Qt paint a backing store of gigabytes.
// Such a report never reaches Qt, and the window is asked back to the size
// Qt has.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QSize>
#include <QSocketNotifier>
#include <QTimer>
#include <bitset>
#include <memory>
#include <optional>
#include <xcb/sync.h>
#include <xcb/xcb.h>

#include "app/frame_drag.h"
#include "app/window_frame.h"

class X11WindowFrame : public WindowFrame, private QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  /// Watches `window`, a top-level widget that must outlive the result, on a
  /// new connection to the server named by DISPLAY. Returns nullptr when that
  /// server cannot be reached or does not hold the window.
  static std::unique_ptr<X11WindowFrame> Connect(QWidget& window);
  ~X11WindowFrame() override;

  void RequestExtents() override;
  QMargins Extents() const override;
  bool InNormalState() const override;
  void NoteOwnChange() override;
  QSize KeptSize(QSize size) const override;

 private:
  struct Atoms {
    xcb_atom_t frame_extents, request_frame_extents, supported, supporting_wm_check, state, maximized_vert,
        maximized_horz, fullscreen, hidden, shaded, protocols, sync_request, sync_request_counter,
        gtk_edge_constraints;
  };

  X11WindowFrame(QWidget& window, xcb_connection_t* connection, xcb_window_t root, std::uint8_t xinput_opcode);

  /// Qt's own events: drops a ConfigureNotify that gives the window an
  /// impossible size, and notes the window manager's announcements of the
  /// steps of an interactive resize.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
  /// Whether a window of `width` by `height` device pixels is larger than the
  /// X screen, whose size is read again before saying so.
  bool Impossible(std::uint16_t width, std::uint16_t height);
  /// Asks the server for the window's size as Qt has it.
  void RestoreSize();

  void ReadEvents();
  /// Events that a round trip has queued are read once control is back in
  /// the event loop: the socket shows nothing more for them.
  void ReadEventsSoon() const;
  void Handle(const xcb_generic_event_t& event);
  /// A raw button, motion or key event: `detail` is the button or the key.
  void HandleRawInput(std::uint16_t type, std::uint32_t detail);
  void HandleFocus(const xcb_focus_in_event_t& focus);
  void NoteChange();
  /// Whether Qt has answered the latest announcement: its counter has
  /// reached the value announced.
  bool AnnouncementAnswered();
  void Poll();
  void UpdatePolling();

  /// Reads the frame's widths: 0 when the window manager has set none. False
  /// when it has set none, or none that fit the window, which are ignored.
  bool ReadExtents();
  bool WindowManagerSupports(xcb_atom_t atom) const;
  /// The window's client area on the screen, in device pixels.
  SizingRect ClientOnScreen() const;
  WindowPlace Place() const;

  QWidget& window_;
  xcb_connection_t* connection_;
  const xcb_window_t id_;
  const xcb_window_t root_;
  const std::uint8_t xinput_opcode_;  // 0 without XInput
  Atoms atoms_;
  QSize screen_;  // the X screen's size, device pixels
  QMargins extents_;  // device pixels
  std::uint32_t buttons_ = 0;  // one bit per button held
  std::bitset<256> keys_;      // the keys seen going down and not yet up
  std::optional<std::int64_t> announced_;  // the latest announcement's value, until Qt answers it
  std::optional<xcb_sync_counter_t> sync_counter_;  // where Qt answers, once read
  FrameDrag drag_;
  QTimer poll_;
  QSocketNotifier notifier_;
  mutable QTimer read_soon_;
};
