#include "editor/editor_session.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <filesystem>

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "editor/dialog_folders.h"
#include "editor/filter_exchange.h"
#include "editor/frm_eq.h"
#include "editor/preset_commands.h"
#include "editor/qt_prompts.h"
#include "editor/secondary_windows.h"
#include "editor/unsent_edits_question.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/usb_comm.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "session/device_backend.h"
#include "session/parameter_value_formatter.h"
#include "session/unsent_edits.h"

namespace halvo {

namespace {

DeviceBackend MakeEditorBackend(const EditorOptions& options) {
  // The editor starts its trace itself, once the link shows its values as the windows do.
  DeviceOptions device;
  device.demo = options.demo;
  device.deviceSocket = options.deviceSocket;
  return MakeDeviceBackend(device);
}

}  // namespace

int RunDeviceCheck(const EditorOptions& options, QString& report) {
  DeviceBackend made = MakeEditorBackend(options);
  const DeviceFinding finding = CheckForDevice(*made.backend);
  report = DescribeFinding(finding);
  return DeviceCheckExitCode(finding);
}

EditorSession::EditorSession(const EditorOptions& options, Prompts* prompts) {
  if (prompts == nullptr) {
    ownPrompts_ = std::make_unique<QtPrompts>();
    prompts = ownPrompts_.get();
  }
  prompts_ = prompts;

  DeviceBackend made = MakeEditorBackend(options);
  demoProcessor_ = std::move(made.demoProcessor);
  backend_ = std::move(made.backend);
  inProcess_ = made.inProcess;
  usb_ = std::make_unique<UsbComm>(*backend_, *prompts_);
  SetProcessorIds(*usb_);
  usb_->SetReadTimeOut(0);

  presetFolder_ = options.presetFolder;
  if (presetFolder_.isEmpty()) {
    const std::filesystem::path program(QCoreApplication::applicationDirPath().toStdString());
    const std::filesystem::path data(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    presetFolder_ = QString::fromStdString(ChoosePresetFolder(program, data).string());
  }
  folders_ = std::make_unique<DialogFolders>(presetFolder_, options.settingsFile);

  // The window first (its load builds the default image), then the link layers that show
  // themselves on it.
  undo_ = std::make_unique<UndoHistory>(model_);
  window_ = std::make_unique<frmEQ>(
      frmEQ::Services{model_, *prompts_, appClosing_, *undo_, presetFolder_});
  if (ownPrompts_) ownPrompts_->SetOwner(window_.get());
  linkState_ = std::make_unique<LinkState>(*usb_, *prompts_, appClosing_);
  link_ = std::make_unique<DeviceLink>(model_, *usb_, *linkState_, *prompts_);
  // The log shows plain values in the units the windows print them in.
  linkText_ = std::make_unique<ParameterValueFormatter>(model_);
  link_->Monitor().SetFormatter(linkText_.get());
  if (!options.traceFile.isEmpty()) link_->Monitor().StartTrace(options.traceFile, &traceError_);
  bulk_ = std::make_unique<BulkTransfer>(model_, *link_, *window_, *prompts_, *undo_);
  linkState_->Attach(*window_, *link_, *bulk_);
  window_->AttachLink(link_.get(), linkState_.get(), linkState_.get());
  presets_ = std::make_unique<EditorPresets>(PresetServices{model_, *prompts_, *window_, *link_,
                                                            *linkState_, *bulk_, *undo_,
                                                            presetFolder_, folders_.get()});
  window_->SetPresetCommands(presets_.get());
  secondary_ = std::make_unique<SecondaryWindowSet>(
      SecondaryWindowSet::Services{model_, *prompts_, appClosing_, link_.get(), linkState_.get(),
                                   bulk_.get()},
      *window_);
  window_->SetSecondaryWindows(secondary_.get());
  frmEQ* window = window_.get();
  filters_ = std::make_unique<FilterExchange>(FilterExchange::Services{
      model_, *prompts_, window_->Edits(), [window] { window->RefreshPageControls(); },
      [window](bool busy) { window->SetMainEnabled(!busy); }, presetFolder_, folders_.get()});
  window_->SetFilterCommands(filters_.get());
  if (options.askAboutUnsentEdits) {
    unsent_ = std::make_unique<UnsentEdits>(model_, *link_, *linkState_, *bulk_, *window_);
    unsentQuestion_ = std::make_unique<UnsentEditsQuestion>(UnsentEditsQuestion::Services{
        *unsent_, *prompts_, *link_, *bulk_, presets_->Files(), *folders_});
  }
  usb_->Start();
}

EditorSession::~EditorSession() {
  // Nothing may tick into the parts below while they go.
  usb_->Stop();
  window_->SupervisionTimer().stop();
  unsentQuestion_.reset();
  unsent_.reset();
  window_->SetSecondaryWindows(nullptr);
  window_->SetFilterCommands(nullptr);
  filters_.reset();
  window_->SetPresetCommands(nullptr);
  secondary_.reset();
  presets_.reset();
  bulk_.reset();
  // The status line and the log window read the link's monitor: let go of them before it goes.
  window_->AttachLink(nullptr, nullptr, nullptr);
  link_.reset();
  linkState_.reset();
  window_.reset();
}

}  // namespace halvo
