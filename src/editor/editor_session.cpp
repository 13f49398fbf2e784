#include "editor/editor_session.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <filesystem>

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "editor/dialog_folders.h"
#include "editor/filter_exchange.h"
#include "editor/frm_eq.h"
#include "editor/language_setting.h"
#include "editor/measure_window.h"
#include "editor/preset_commands.h"
#include "editor/qt_prompts.h"
#include "editor/secondary_windows.h"
#include "editor/unsent_edits_question.h"
#include "editor/venue_credentials.h"
#include "editor/venue_window.h"
#include "link/link_state.h"
#include "link/usb_comm.h"
#include "params/store_ops.h"
#include "session/device_backend.h"
#include "session/processor_session.h"
#include "session/unsent_edits.h"

namespace halvo {

namespace {

DeviceOptions EditorDevice(const EditorOptions& options) {
  DeviceOptions device;
  device.demo = options.demo;
  device.deviceSocket = options.deviceSocket;
  device.traceFile = options.traceFile;
  return device;
}

}  // namespace

int RunDeviceCheck(const EditorOptions& options, QString& report) {
  // The search only: no trace is written.
  DeviceOptions device = EditorDevice(options);
  device.traceFile.clear();
  DeviceBackend made = MakeDeviceBackend(device);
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

  presetFolder_ = options.presetFolder;
  if (presetFolder_.isEmpty()) {
    const std::filesystem::path program(QCoreApplication::applicationDirPath().toStdString());
    const std::filesystem::path data(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    presetFolder_ = QString::fromStdString(ChoosePresetFolder(program, data).string());
  }
  folders_ = std::make_unique<DialogFolders>(presetFolder_, options.settingsFile);

  processor_ = std::make_unique<ProcessorSession>(EditorDevice(options), *prompts_);
  ProcessorSession& p = *processor_;
  window_ = std::make_unique<frmEQ>(
      frmEQ::Services{p.Model(), *prompts_, p.AppClosing(), p.Undo(), presetFolder_});
  if (ownPrompts_) ownPrompts_->SetOwner(window_.get());
  // The window shows the link from here on, and drives it through the session.
  p.AttachView(window_.get());
  window_->AttachSession(&p);
  presets_ = std::make_unique<EditorPresets>(
      PresetServices{p.Model(), *prompts_, *window_, p.Link(), p.Supervision(), p.Bulk(), p.Undo(),
                     presetFolder_, folders_.get()});
  window_->SetPresetCommands(presets_.get());
  secondary_ = std::make_unique<SecondaryWindowSet>(
      SecondaryWindowSet::Services{p.Model(), *prompts_, p.AppClosing(), &p.Link(),
                                   &p.Supervision(), &p.Bulk()},
      *window_);
  window_->SetSecondaryWindows(secondary_.get());
  frmEQ* window = window_.get();
  filters_ = std::make_unique<FilterExchange>(FilterExchange::Services{
      p.Model(), *prompts_, window_->Edits(), [window] { window->RefreshPageControls(); },
      [window](bool busy) { window->SetMainEnabled(!busy); }, presetFolder_, folders_.get()});
  window_->SetFilterCommands(filters_.get());
  measure_ = std::make_unique<MeasureWindowHost>(
      MeasureWindow::Services{p.Model(), *prompts_, *window_, options.demo, presetFolder_});
  window_->SetMeasureCommands(measure_.get());
  credentials_ = MakeDesktopCredentialStore();
  venue_ = std::make_unique<VenueWindowHost>(
      VenueWindow::Services{*prompts_, *credentials_, options.settingsFile, presetFolder_},
      window_.get());
  window_->SetVenueCommands(venue_.get());
  // The menu's choice wins over the system's from now on, this run and the next.
  const QString settingsFile = options.settingsFile;
  window_->SetLanguageHandler([settingsFile](UiLanguage language) {
    RememberLanguage(settingsFile, language);
    ApplyLanguage(language);
  });
  if (options.askAboutUnsentEdits) {
    unsent_ =
        std::make_unique<UnsentEdits>(p.Model(), p.Link(), p.Supervision(), p.Bulk(), *window_);
    unsentQuestion_ = std::make_unique<UnsentEditsQuestion>(UnsentEditsQuestion::Services{
        *unsent_, *prompts_, p.Link(), p.Bulk(), presets_->Files(), *folders_});
  }
}

EditorSession::~EditorSession() {
  // Nothing may tick into the parts below while they go.
  processor_->Transport().Stop();
  processor_->StopSupervision();
  unsentQuestion_.reset();
  unsent_.reset();
  window_->SetSecondaryWindows(nullptr);
  window_->SetFilterCommands(nullptr);
  filters_.reset();
  window_->SetMeasureCommands(nullptr);
  measure_.reset();
  window_->SetVenueCommands(nullptr);
  delete venue_->Window();
  venue_.reset();
  window_->SetPresetCommands(nullptr);
  secondary_.reset();
  presets_.reset();
  // The status line and the log window read the link's monitor: let go of them before it goes.
  processor_->AttachView(nullptr);
  window_->AttachSession(nullptr);
  window_.reset();
  processor_.reset();
}

ParamModel& EditorSession::Model() { return processor_->Model(); }
bool& EditorSession::AppClosing() { return processor_->AppClosing(); }
HidBackend& EditorSession::Backend() { return processor_->Backend(); }
UsbComm& EditorSession::Transport() { return processor_->Transport(); }
DeviceLink& EditorSession::Link() { return processor_->Link(); }
LinkState& EditorSession::Supervision() { return processor_->Supervision(); }
BulkTransfer& EditorSession::Bulk() { return processor_->Bulk(); }
UndoHistory& EditorSession::Undo() { return processor_->Undo(); }
VirtualProcessor* EditorSession::DemoProcessor() { return processor_->DemoProcessor(); }
InProcessBackend* EditorSession::InProcess() { return processor_->InProcess(); }
QString EditorSession::TraceError() const { return processor_->TraceError(); }

}  // namespace halvo
