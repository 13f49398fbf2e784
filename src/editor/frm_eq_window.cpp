// frmEQ: keyboard shortcuts and the window's own move and resize. The window has a fixed
// border, so it offers the lower edge for resizing and the title strip for moving.

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

#include "controls/mscrollbar.h"
#include "editor/frm_eq.h"

namespace halvo {

namespace {

struct Shortcut {
  QChar key;
  int fader;
  int step;
};
// Lower case only: the characters as typed.
constexpr Shortcut kShortcuts[] = {{u'q', 0, +1}, {u'a', 0, -1}, {u'w', 1, +1},
                                   {u's', 1, -1}, {u'e', 2, +1}, {u'd', 2, -1}};

// The sizing band: 5 pixels high, 5 to 10 pixels above the window's lower edge.
constexpr int kBandTop = 10;
constexpr int kBandBottom = 5;

}  // namespace

bool frmEQ::ShortcutKey(const QString& text) {
  // A transfer holds the window disabled; its controls must not change under it.
  if (text.size() != 1 || !MainEnabled()) return false;
  for (const Shortcut& s : kShortcuts) {
    if (text[0] != s.key) continue;
    MScrollBar* f = Fader(s.fader);
    if (f == nullptr) return false;
    const float value = f->Value();
    // The bound is the fixed 80, not the fader's MaxValue (which the device setting may raise).
    if (s.step > 0 ? value >= kShortcutMaximum : value <= 0) return false;
    f->SetValue(value + static_cast<float>(s.step));
    FaderEdited(s.fader);
    return true;
  }
  return false;
}

void frmEQ::EdgeHoverTick() {
  const QRect frame = frameGeometry();
  const int y = QCursor::pos().y();
  const int bottom = frame.y() + frame.height();
  const bool inBand = y > bottom - kBandTop && y <= bottom - kBandBottom;
  if (inBand && !sizingCursorShown_) {
    QApplication::setOverrideCursor(Qt::SizeVerCursor);
    sizingCursorShown_ = true;
  } else if (!inBand && sizingCursorShown_) {
    QApplication::restoreOverrideCursor();
    sizingCursorShown_ = false;
  }
  resizeMode_ = inBand ? QStringLiteral("Down") : QStringLiteral("Move");
}

// A left-button press on the window's own surface (not on a control) starts the sizing drag
// of the edge under the pointer; in mode "Move" nothing further happens.
void frmEQ::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QMainWindow::mousePressEvent(event);
    return;
  }
  windowDragActive_ = true;
  if (resizeMode_ == u"Down") {
    lastSizingEdge_ = Qt::BottomEdge;
    if (QWindow* handle = windowHandle()) handle->startSystemResize(Qt::BottomEdge);
  }
  event->accept();
}

void frmEQ::mouseReleaseEvent(QMouseEvent* event) {
  windowDragActive_ = false;
  QMainWindow::mouseReleaseEvent(event);
}

}  // namespace halvo
