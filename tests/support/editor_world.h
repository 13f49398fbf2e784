#pragma once

// One editor as the program wires it for --demo (the in-process virtual processor), with
// scripted prompts and its preset folder in a temporary folder. The supervision timer is
// stopped: tests go online with direct ticks. Every request the processor sees is recorded.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <span>
#include <vector>

#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "link/bulk_transfer.h"
#include "link/link_state.h"
#include "run_until.h"
#include "scripted_prompts.h"

namespace halvo::test {

inline EditorOptions DemoOptions(const QString& presetFolder) {
  EditorOptions options;
  options.demo = true;
  options.presetFolder = presetFolder;
  return options;
}

struct EditorWorld {
  EditorWorld() {
    session.Processor().SupervisionTimer().stop();
    processor().SetObserver([this](const ProcessorRequest& request, std::span<const std::uint8_t>) {
      requests.push_back(request);
      if (onRequest) onRequest(request);
    });
  }

  frmEQ& window() { return session.MainWindow(); }
  VirtualProcessor& processor() { return *session.DemoProcessor(); }
  ParamModel& model() { return session.Model(); }
  ParamRecord& Store(int address, int slot) { return *model().store.At(address, slot); }

  // Runs the event loop until done() holds; false when it never did (a generous cap that only
  // keeps a broken build from hanging).
  static bool RunUntil(const std::function<bool()>& done) { return test::RunUntil(done); }

  // Handshake and the full read it starts; the request record starts empty afterwards.
  bool GoOnline() {
    LinkState& state = session.Supervision();
    for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) state.SupervisionTick();
    if (!RunUntil([&] { return state.Online(); })) return false;
    state.SupervisionTick();
    const bool read = RunUntil([&] {
      return processor().RequestCount(DeviceCommand::ReadStatus) > 0 && !session.Bulk().Running();
    });
    requests.clear();
    prompts.shown.clear();
    return read && state.Online();
  }

  std::vector<ProcessorRequest> RequestsOf(DeviceCommand command) const {
    std::vector<ProcessorRequest> out;
    for (const auto& r : requests) {
      if (r.command == static_cast<std::uint8_t>(command)) out.push_back(r);
    }
    return out;
  }

  QTemporaryDir folder;
  ScriptedPrompts prompts;
  EditorSession session{DemoOptions(folder.path()), &prompts};
  std::vector<ProcessorRequest> requests;
  // Sees each request while the editor waits for its reply.
  std::function<void(const ProcessorRequest&)> onRequest;
};

}  // namespace halvo::test
