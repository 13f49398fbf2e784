#pragma once

// One editor as the program wires it for --demo, against the in-process virtual processor, with
// the link's notices shown as the real window-modal boxes; questions and file dialogs are
// scripted. Every request the processor sees is recorded, and every output report the editor
// writes with whether AppClosing was set at the time.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <span>
#include <vector>

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/qt_prompts.h"
#include "image_records.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "params/device_addresses.h"
#include "params/model.h"
#include "run_until.h"
#include "scripted_prompts.h"

namespace halvo::test {

// Scripted prompts whose notices also open the program's own boxes, so that a test sees what
// the user sees: how many are open, and whether the link went on while they were.
class BoxedPrompts : public ScriptedPrompts {
 public:
  void Notice(const QString& text, PromptIcon icon, const QString& title) override {
    if (onNotice) onNotice(text);
    ScriptedPrompts::Notice(text, icon, title);
    boxes.Notice(text, icon, title);
  }
  // Messages and questions wait for the user: the program's own boxes run a loop of their own.
  void Message(const QString& text, PromptIcon icon, const QString& title) override {
    if (onWaitingPrompt) onWaitingPrompt(text);
    ScriptedPrompts::Message(text, icon, title);
  }
  bool Question(const QString& text, PromptIcon icon, const QString& title) override {
    if (onWaitingPrompt) onWaitingPrompt(text);
    return ScriptedPrompts::Question(text, icon, title);
  }
  QtPrompts boxes;
  std::function<void(const QString&)> onNotice;
  std::function<void(const QString&)> onWaitingPrompt;
};

// A read-class request as the processor saw it: command, header byte A (mode byte), header
// byte B (page) and C.
struct SeenRequest {
  int command, a, b, c;
  friend bool operator==(const SeenRequest&, const SeenRequest&) = default;
};

struct FieldWorld {
  FieldWorld() {
    prompts.boxes.SetOwner(&window());
    session.Processor().SupervisionTimer().stop();
    processor().SetObserver([this](const ProcessorRequest& request, std::span<const std::uint8_t>) {
      requests.push_back(request);
    });
    session.InProcess()->SetWriteObserver([this](int, std::span<const std::uint8_t> report) {
      ++writes;
      if (session.AppClosing()) ++writesWhileClosing;
      if (onWrite) onWrite(report);
    });
  }
  ~FieldWorld() {
    for (QMessageBox* box : prompts.boxes.OpenNotices()) delete box;
  }

  frmEQ& window() { return session.MainWindow(); }
  VirtualProcessor& processor() { return *session.DemoProcessor(); }
  InProcessBackend& backend() { return *session.InProcess(); }
  LinkState& state() { return session.Supervision(); }
  ParamModel& model() { return session.Model(); }

  // Runs the event loop until done() holds; false when it did not within capMs.
  static bool RunUntil(const std::function<bool()>& done, int capMs = 30000) {
    return test::RunUntil(done, capMs);
  }

  // The link is online, no transfer is running or about to start, and the window takes input.
  bool Settled() {
    return state().Online() && !state().BulkReadPending() && !session.Bulk().Running() &&
           !session.Link().Busy() && window().centralWidget()->isEnabled();
  }

  // Handshake and the full read it starts, with direct ticks.
  bool GoOnline() {
    const int reads = processor().RequestCount(DeviceCommand::ReadStatus);
    for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) state().SupervisionTick();
    if (!RunUntil([&] { return state().Online(); })) return false;
    state().SupervisionTick();
    // The tick only queues the read: wait for it to have started and ended.
    return RunUntil(
        [&] { return processor().RequestCount(DeviceCommand::ReadStatus) > reads && Settled(); });
  }

  int OpenNotices() { return static_cast<int>(prompts.boxes.OpenNotices().size()); }

  int RequestCount(DeviceCommand command) const {
    int n = 0;
    for (const auto& r : requests) n += r.command == static_cast<std::uint8_t>(command) ? 1 : 0;
    return n;
  }

  // The requests of the processor's log that belong to a full read, in order.
  std::vector<SeenRequest> ReadRequests() const {
    std::vector<SeenRequest> out;
    for (const auto& r : requests) {
      if (IsReadCommand(r.command)) out.push_back({r.command, r.a, r.b, r.c});
    }
    return out;
  }
  static bool IsReadCommand(int command) {
    return command == static_cast<int>(DeviceCommand::ReadStatus) ||
           command == static_cast<int>(DeviceCommand::ReadVisibility) ||
           command == static_cast<int>(DeviceCommand::ReadBlock);
  }

  // Records a full read covers where the store and the processor's current mode differ.
  int DifferingRecords() {
    VirtualProcessor& p = processor();
    const int mode = p.DeviceMode();
    return static_cast<int>(test::DifferingRecords(
                                model().state,
                                [this](int a, int slot) { return model().store.At(a, slot); },
                                [&p, mode](int a, int slot) { return p.Record(mode, slot, a); })
                                .size());
  }

  // Gives every field that travels a value of its own in the processor's current mode, within
  // the ranges the controls show; a record shared by the scenes gets the same values in both
  // slots, as the processor keeps it.
  void FillProcessorImage(int seed) {
    VirtualProcessor& p = processor();
    const int mode = p.DeviceMode();
    test::ForEachReadRecord(model().state, [&](int a, int slot) {
      const bool perMode = IsTrue(p.Record(mode, kSlotSing, a)->PerMode);
      ParamRecord& r = *p.Record(mode, slot, a);
      const int k = a * 7 + (perMode ? slot * 3 : 0) + seed;
      if (a < kFirstSharedAddress && r.Kind == kKindBand) {
        r.FreqIndex = k % 362;
        r.GainCode = k % 501;
        r.QIndex = k % 101;
      } else if (a < kFaderStepsFirstAddress || a >= kFaderStepsFirstAddress + kCommonFaderCount) {
        // The common faders' step counts stay: they size faders, not values.
        r.Value = k % 10;
      }
    });
  }

  QTemporaryDir folder;
  BoxedPrompts prompts;
  EditorSession session{DemoOptions(), &prompts};
  std::vector<ProcessorRequest> requests;
  int writes = 0;
  int writesWhileClosing = 0;
  // Sees each output report before the processor does.
  std::function<void(std::span<const std::uint8_t>)> onWrite;

 private:
  EditorOptions DemoOptions() {
    EditorOptions options;
    options.demo = true;
    options.presetFolder = folder.path();
    return options;
  }
};

}  // namespace halvo::test
