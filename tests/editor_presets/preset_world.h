#pragma once

// One editor with scripted prompts, its preset folder in a temporary folder and the in-process
// virtual processor of --demo, as the program wires it (the scene and preset commands attached
// to the main window), with the main window shown. The supervision timer is stopped: tests go
// online with direct ticks.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "controls/mbtnflag.h"
#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/preset_commands.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/inprocess_backend.h"
#include "link/link_state.h"
#include "params/undo_history.h"
#include "scripted_prompts.h"

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace halvo::test {

inline EditorOptions DemoOptions(const QString& presetFolder) {
  EditorOptions options;
  options.demo = true;
  options.presetFolder = presetFolder;
  return options;
}

struct PresetWorld {
  PresetWorld() {
    window().tmrCommBaseTicks().stop();
    processor().SetObserver([this](const ProcessorRequest& request, std::span<const std::uint8_t>) {
      requests.push_back(request);
      if (onRequest) onRequest(request);
    });
    window().show();
    exposed = QTest::qWaitForWindowExposed(&window());
  }

  frmEQ& window() { return session.MainWindow(); }
  VirtualProcessor& processor() { return *session.DemoProcessor(); }
  ParamModel& model() { return session.Model(); }
  ParamRecord& Store(int address, int slot) { return *model().store.At(address, slot); }
  MBtnFlag* Button(const char* name, int index = -1) {
    return window().Button(QLatin1String(name), index);
  }

  // Runs the event loop until done() holds; false when it never did (a generous cap that only
  // keeps a broken build from hanging).
  static bool RunUntil(const std::function<bool()>& done) {
    const QDeadlineTimer cap(30000);
    QTimer wake;
    wake.start(20);
    while (!done()) {
      if (cap.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
  }

  // Handshake and the full read it starts, then the request record starts empty.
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

  // Every attempt of a request times out at once (the TimeOuter handler called for it), so a
  // silent processor fails a request without the real waits.
  void ExpireEveryAttempt() {
    DeviceLink& link = session.Link();
    QObject::connect(&link, &DeviceLink::RequestSent, &link,
                     [&link] { QTimer::singleShot(0, &link, [&link] { link.TimeOuterFired(); }); });
  }

  static void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
  }

  QTemporaryDir folder;
  ScriptedPrompts prompts;
  EditorSession session{DemoOptions(folder.path()), &prompts};
  EditorPresets& presets = session.Presets();
  std::vector<ProcessorRequest> requests;
  // Sees each request while the editor waits for its reply.
  std::function<void(const ProcessorRequest&)> onRequest;
  bool exposed = false;
};

}  // namespace halvo::test
