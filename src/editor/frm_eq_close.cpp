// frmEQ: the close sequence (exit question, save dialog, a close that arrives while a request
// waits for its reply), termination and unload.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include "editor/connection_log_window.h"
#include "editor/frm_eq.h"
#include "link/prompts.h"
#include "response/graph_widget.h"
#include "session/processor_session.h"

namespace halvo {

// ---- close sequence ----

void frmEQ::closeEvent(QCloseEvent* event) {
  if (!closeConfirmed_ && !closeSequenceRunning_) {
    if (session_ != nullptr && session_->WaitInProgress()) {
      PostponeClose();
    } else {
      closeConfirmed_ = RunCloseSequence();
    }
  }
  if (!closeConfirmed_) {
    event->ignore();
    return;
  }
  Unload();
  event->accept();
}

// True when the window may close at once; false when the close ended a request's wait
// (deferredCloseTimer closes it).
bool frmEQ::RunCloseSequence() {
  closeSequenceRunning_ = true;
  if (services_.prompts.Question(tr(qUtf8Printable(kExitQuestion)), PromptIcon::None) &&
      presets_ != nullptr) {
    presets_->ShowExitSave();
  }
  services_.appClosing = true;
  QCoreApplication::processEvents();
  for (QTimer* t :
       {&idleFadeTimer_, &fadeStepTimer_, &redrawTimer_, &wheelForwardTimer_, &editBurstTimer_}) {
    t->stop();
  }
  if (session_ != nullptr) session_->StopSupervision();
  if (closeDuringWait_) {
    services_.prompts.Message(tr(qUtf8Printable(kDiscontinueWarning)), PromptIcon::Warning);
    deferredCloseTimer_.start();
    return false;
  }
  return true;
}

// The close sequence's question, save dialog and warning wait for the user; run inside a
// request's wait they would hold that wait, and the link's timers with it. AppClosing ends the
// wait at once, as the sequence would a step later, and nothing new goes out meanwhile; the
// sequence runs once the wait has returned.
void frmEQ::PostponeClose() {
  if (closeDuringWait_) return;
  closeDuringWait_ = true;
  services_.appClosing = true;
  QMetaObject::invokeMethod(this, &frmEQ::RunPostponedClose, Qt::QueuedConnection);
}

void frmEQ::RunPostponedClose() {
  if (closeConfirmed_ || closeSequenceRunning_) return;  // terminated meanwhile
  if (session_ != nullptr && session_->WaitInProgress()) {
    // Delivered in the wait's last pass of events: look again once it has returned.
    QTimer::singleShot(kPostponedCloseRetryMs, this, [this] {
      QMetaObject::invokeMethod(this, &frmEQ::RunPostponedClose, Qt::QueuedConnection);
    });
    return;
  }
  RunCloseSequence();  // ends in the discontinue warning; deferredCloseTimer closes the window
}

void frmEQ::Terminate() {
  services_.appClosing = true;
  for (QTimer* t : {&idleFadeTimer_, &fadeStepTimer_, &redrawTimer_, &wheelForwardTimer_,
                    &editBurstTimer_, &deferredCloseTimer_}) {
    t->stop();
  }
  if (session_ != nullptr) session_->StopSupervision();
  closeConfirmed_ = true;
  close();
}

void frmEQ::DeferredCloseTick() {
  deferredCloseTimer_.stop();
  closeConfirmed_ = true;
  close();
}

void frmEQ::Unload() {
  if (secondary_ != nullptr) secondary_->CloseAll();
  if (connectionLog_ != nullptr) connectionLog_->close();
  if (graph_ != nullptr) graph_->ReleaseSurfaces();
  edgeHoverTimer_.stop();
  deferredCloseTimer_.stop();
  longPressTimer_.stop();
  firstActivation_ = false;
}

}  // namespace halvo
