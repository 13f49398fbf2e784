#include "editor/secondary_windows.h"

#include <algorithm>

#include "admin/frm_program_manager.h"
#include "editor/frm_effect.h"
#include "editor/frm_eq.h"
#include "editor/frm_rec.h"
#include "editor/frm_set.h"
#include "link/bulk_transfer.h"

namespace halvo {

SecondaryWindowSet::SecondaryWindowSet(Services services, frmEQ& mainWindow)
    : services_(services), main_(mainWindow) {}

SecondaryWindowSet::~SecondaryWindowSet() {
  // The windows are children of the main window; they must not outlive the services either.
  for (auto& w : openOrder_) delete w.data();
}

frmSet* SecondaryWindowSet::DeviceSetting() const { return set_; }
frmEffect* SecondaryWindowSet::AdvancedSettings() const { return effect_; }
frmRec* SecondaryWindowSet::Recording() const { return rec_; }
frmProgramManager* SecondaryWindowSet::ProgramManager() const { return programManager_; }

void SecondaryWindowSet::Present(QWidget* window, bool modal) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (modal) window->setWindowModality(Qt::ApplicationModal);
  openOrder_.erase(std::remove_if(openOrder_.begin(), openOrder_.end(),
                                  [](const QPointer<QWidget>& w) { return w.isNull(); }),
                   openOrder_.end());
  openOrder_.emplace_back(window);
  window->show();
  window->raise();
  window->activateWindow();
}

void SecondaryWindowSet::ShowDeviceSetting() {
  if (!set_.isNull()) {
    set_->raise();
    set_->activateWindow();
    return;
  }
  set_ = new frmSet({services_.model, services_.appClosing, services_.link, services_.supervisor},
                    &main_, &main_);
  Present(set_, false);
}

void SecondaryWindowSet::ShowAdvancedSettings() {
  if (!effect_.isNull()) return;
  effect_ = new frmEffect(
      {services_.model, services_.appClosing, services_.link, services_.supervisor}, &main_);
  Present(effect_, true);
}

void SecondaryWindowSet::ShowRecording() {
  if (!rec_.isNull()) return;
  rec_ = new frmRec({services_.model, services_.appClosing, services_.link, services_.supervisor},
                    &main_);
  Present(rec_, true);
}

void SecondaryWindowSet::ShowInstallerPassword() {
  const int deviceMode = services_.bulk != nullptr ? services_.bulk->DeviceMode() : 0;
  frmProgramManager* open = programManager_;
  programManager_ = OpenProgramManager(
      deviceMode, {services_.model, services_.prompts, services_.link, services_.supervisor},
      &main_, open);
  if (!programManager_.isNull() && programManager_ != open)
    openOrder_.emplace_back(programManager_);
}

void SecondaryWindowSet::DeviceSettingReload() {
  if (!set_.isNull()) set_->LoadValues();
}

void SecondaryWindowSet::CloseRecording() {
  if (!rec_.isNull()) rec_->close();
}

void SecondaryWindowSet::CloseAll() {
  for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it) {
    if (!it->isNull()) (*it)->close();
  }
}

}  // namespace halvo
