#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

namespace halvo::test {

// Runs the event loop until done() holds; false when it did not within capMs (a generous cap
// that only keeps a broken build from hanging). The wake timer makes done() be asked again even
// when no event arrives.
inline bool RunUntil(const std::function<bool()>& done, int capMs = 30000) {
  const QDeadlineTimer cap(capMs);
  QTimer wake;
  wake.start(20);
  while (!done()) {
    if (cap.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace halvo::test
