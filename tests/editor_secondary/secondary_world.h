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
#include "editor_world.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "params/undo_history.h"
#include "scripted_prompts.h"

namespace halvo::test {

struct SecondaryWorld : EditorWorld {
  SecondaryWorld() {
    // The offscreen screen hands the pointer to the first window under it: the main window
    // stands aside so that it never covers the secondary windows.
    window().move(4000, 0);
    window().show();
  }
  SecondaryWindowSet& windows() { return session.SecondaryWindows(); }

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
};

}  // namespace halvo::test
