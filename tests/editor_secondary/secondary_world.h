#pragma once

// One editor (--demo: the in-process virtual processor) with scripted prompts and a temporary
// preset folder; the session attaches the secondary windows to the main window. The supervision
// timer is stopped: tests go online with direct ticks.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "controls/mscrollbar.h"
#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/secondary_windows.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "params/undo_history.h"
#include "scripted_prompts.h"

namespace halvo::test {

inline EditorOptions DemoOptions(const QString& presetFolder) {
  EditorOptions options;
  options.demo = true;
  options.presetFolder = presetFolder;
  return options;
}

struct SecondaryWorld {
  SecondaryWorld() {
    window().tmrCommBaseTicks().stop();
    processor().SetObserver([this](const ProcessorRequest& request, std::span<const std::uint8_t>) {
      requests.push_back(request);
    });
    // The offscreen screen hands the pointer to the first window under it: the main window
    // stands aside so that it never covers the secondary windows.
    window().move(4000, 0);
    window().show();
  }
  frmEQ& window() { return session.MainWindow(); }
  SecondaryWindowSet& windows() { return session.SecondaryWindows(); }
  VirtualProcessor& processor() { return *session.DemoProcessor(); }
  ParamModel& model() { return session.Model(); }
  ParamRecord& Store(int address, int slot) { return *model().store.At(address, slot); }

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

  // Keys act on a fader while the pointer is over it; false when the pointer never got there.
  [[nodiscard]] static bool StepFader(MScrollBar* fader, Qt::Key key, int times) {
    QWidget* window = fader->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    // A move to where the pointer already is raises nothing: come from a corner.
    QTest::mouseMove(window, QPoint(1, 1));
    QTest::mouseMove(fader, QPoint(fader->width() / 2, 3));
    if (!fader->MouseInside()) return false;
    for (int i = 0; i < times; ++i) QTest::keyClick(fader, key);
    return true;
  }

  // Deletes the windows that closed with WA_DeleteOnClose.
  static void RunDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir folder;
  ScriptedPrompts prompts;
  EditorSession session{DemoOptions(folder.path()), &prompts};
  std::vector<ProcessorRequest> requests;
};

}  // namespace halvo::test
