#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/usb_comm.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "recording_window.h"
#include "scripted_prompts.h"

// Readable failure output for captions and message texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace halvo::test {

// The whole link stack of one editor against one in-process virtual processor. The transport's
// poll timer is off until a test starts it, so supervision tests drive everything with direct
// calls of the timer handlers.
struct LinkWorld {
  explicit LinkWorld(VirtualProcessorOptions options = {})
      : processor(std::move(options)), usb(backend, prompts), state(usb, prompts, appClosing) {
    InitializeParamModel(model);
    backend.Attach(processor);
    usb.SetVendorID(QStringLiteral("&H1210"));
    usb.SetProductID(QStringLiteral("&H0042"));
    state.Attach(window, link, bulk);
    processor.SetObserver([this](const ProcessorRequest& request, std::span<const std::uint8_t>) {
      requests.push_back(request);
    });
    backend.SetWriteObserver([this](int, std::span<const std::uint8_t> report) {
      writes.emplace_back(report.begin(), report.end());
    });
  }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) state.SupervisionTick();
  }

  // Ticks until the identification request goes out, then lets the transport deliver the
  // processor's answer.
  void Handshake() {
    Tick(LinkState::kSearchEveryTicks);
    usb.PollTick();
  }

  // Runs the event loop until done() holds; false when it never did (a generous cap that only
  // keeps a broken build from hanging).
  static bool RunUntil(const std::function<bool()>& done) {
    const QDeadlineTimer cap(30000);
    QTimer wake;  // so that the wait below returns to check the cap
    wake.start(50);
    while (!done()) {
      if (cap.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
  }

  // Handshake and the full read it starts on the next tick, with the transport polling.
  bool HandshakeAndFullRead() {
    Handshake();
    if (!state.Online()) return false;
    usb.Start();
    Tick();
    const bool done = RunUntil([this] { return window.events.contains("hide progress"); });
    usb.Stop();
    return done;
  }

  // Output reports carrying exactly these payload bytes.
  int WritesOf(std::span<const std::uint8_t> payload) const {
    int n = 0;
    for (const auto& report : writes) {
      if (report.size() >= payload.size() + 2 && report[1] == payload.size() &&
          std::equal(payload.begin(), payload.end(), report.begin() + 2)) {
        ++n;
      }
    }
    return n;
  }

  std::vector<ProcessorRequest> RequestsOf(DeviceCommand command) const {
    std::vector<ProcessorRequest> out;
    for (const auto& r : requests) {
      if (r.command == static_cast<std::uint8_t>(command)) out.push_back(r);
    }
    return out;
  }

  bool appClosing = false;
  ParamModel model;
  ScriptedPrompts prompts;
  RecordingWindow window;
  VirtualProcessor processor;
  InProcessBackend backend;
  UsbComm usb;
  LinkState state;
  DeviceLink link{model, usb, state, prompts};
  UndoHistory undo{model};
  BulkTransfer bulk{model, link, window, prompts, undo};
  std::vector<ProcessorRequest> requests;
  std::vector<std::vector<std::uint8_t>> writes;
};

inline constexpr std::uint8_t kSync[] = {kSyncByte};

}  // namespace halvo::test
