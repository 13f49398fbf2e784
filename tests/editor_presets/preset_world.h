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
#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/preset_commands.h"
#include "editor_world.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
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

struct PresetWorld : EditorWorld {
  PresetWorld() {
    window().show();
    exposed = QTest::qWaitForWindowExposed(&window());
  }

  MBtnFlag* Button(const char* name, int index = -1) {
    return window().Button(QLatin1String(name), index);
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

  EditorPresets& presets = session.Presets();
  bool exposed = false;
};

}  // namespace halvo::test
