// frmEQ: construction, start-up, menus, timers, geometry and the close sequence.

#include "editor/frm_eq.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <string>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "controls/progress_bar.h"
#include "editor/connection_log_window.h"
#include "editor/form_panel.h"
#include "editor/link_status_line.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "response/graph_widget.h"

namespace halvo {

namespace {

// Page panels take the presses that land on them; strips and the client area pass them on to
// the window, whose surface they are (the sizing band above the lower edge lies on them).
class PagePanel : public FormPanel {
 public:
  using FormPanel::FormPanel;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (Style() == u"panel") {
      event->accept();
    } else {
      event->ignore();
    }
  }
};

WidgetFactories Factories(const ControlModelView& view) {
  WidgetFactories f;
  f[QStringLiteral("MScrollBar")] = [&view](const FormControl&, QWidget* parent) -> QWidget* {
    return new MScrollBar(parent, &view);
  };
  f[QStringLiteral("MBtnFlag")] = [&view](const FormControl&, QWidget* parent) -> QWidget* {
    return new MBtnFlag(parent, &view);
  };
  f[QStringLiteral("MComboBox")] = [&view](const FormControl&, QWidget* parent) -> QWidget* {
    return new MComboBox(parent, &view);
  };
  f[QStringLiteral("CProgressBar")] = [](const FormControl&, QWidget* parent) -> QWidget* {
    return new CProgressBar(parent);
  };
  f[QStringLiteral("LinkStatus")] = [](const FormControl&, QWidget* parent) -> QWidget* {
    return new LinkStatusLine(parent);
  };
  f[QStringLiteral("Panel")] = [](const FormControl& row, QWidget* parent) -> QWidget* {
    auto* panel = new PagePanel(parent);
    panel->SetStyle(row.name == u"PictureMode" ? QStringLiteral("panel") : QStringLiteral("strip"));
    return panel;
  };
  return f;
}

}  // namespace

frmEQ::frmEQ(Services services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      modelView_(services_.model, &services_.appClosing),
      curves_(services_.model, *this),
      edits_(services_.model, *this, &curves_) {
  setObjectName(QStringLiteral("frmEQ"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle(kOfflineCaption);
  SetupTimers();
  WireUndo();
  Load();
}

void frmEQ::WireUndo() {
  UndoHistory::Callbacks callbacks;
  callbacks.Online = [this] { return Online(); };
  callbacks.Send = [this](int address) { return SendWriteParameter(address); };
  callbacks.RestartBurstTimer = [this] {
    editBurstTimer_.stop();
    editBurstTimer_.start();
  };
  // The restore's sends wait with the event loop running; the user cannot edit meanwhile.
  callbacks.Busy = [this](bool busy) { SetMainEnabled(!busy); };
  callbacks.Refresh = [this] { RefreshPageControls(); };
  callbacks.Changed = [this] { UpdateUndoActions(); };
  services_.undo.SetCallbacks(std::move(callbacks));
}

frmEQ::~frmEQ() {
  if (sizingCursorShown_) QApplication::restoreOverrideCursor();
  // The controls and the graph go before the window's timers, which the graph borrows.
  delete takeCentralWidget();
  graph_ = nullptr;
}

// Start-up order of the window's load.
void frmEQ::Load() {
  SetStartGeometry();
  if (!services_.presetFolder.isEmpty()) {
    std::string error;
    EnsurePresetFolder(std::filesystem::path(services_.presetFolder.toStdString()), error);
  }
  if (!BuildControls()) return;
  InitializeParamModel(services_.model);  // value tables, default image, item counts, page 0
  BindControls();
  services_.model.state.CurrentPage = 0;
  services_.undo.ClearUndoHistory();
  edgeHoverTimer_.start();
  // The supervision searches for the processor from the moment the window exists.
  supervisionTimer_.start();
}

void frmEQ::SetupTimers() {
  struct Spec {
    QTimer* timer;
    int interval;
    bool singleShot;
  };
  const Spec specs[] = {{&supervisionTimer_, 50, false}, {&deferredCloseTimer_, 700, false},
                        {&edgeHoverTimer_, 150, false},  {&editBurstTimer_, 1000, false},
                        {&wheelForwardTimer_, 10, true}, {&idleFadeTimer_, 700, false},
                        {&fadeStepTimer_, 70, false},    {&redrawTimer_, 1, true},
                        {&longPressTimer_, 50, false}};
  for (const Spec& s : specs) {
    s.timer->setInterval(s.interval);
    s.timer->setSingleShot(s.singleShot);
  }
  supervisionTimer_.setObjectName(QStringLiteral("supervisionTimer"));
  connect(&supervisionTimer_, &QTimer::timeout, this, [this] {
    if (linkState_ != nullptr) linkState_->SupervisionTick();
  });
  connect(&deferredCloseTimer_, &QTimer::timeout, this, &frmEQ::DeferredCloseTick);
  connect(&edgeHoverTimer_, &QTimer::timeout, this, &frmEQ::EdgeHoverTick);
  connect(&editBurstTimer_, &QTimer::timeout, this, [this] { services_.undo.BurstTimeout(); });
  // redrawTimer, idleFadeTimer, fadeStepTimer, longPressTimer and wheelForwardTimer are lent to the
  // graph, which sets them up and handles their ticks.
}

// Left edge at 1000 twips, 980 wide, and half of the screen height above 520 added to the
// height; the top stays centred on the screen.
void frmEQ::SetStartGeometry() {
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen != nullptr ? screen->geometry().height() : kMinimumHeight;
  const int height = kMinimumHeight + std::max(0, screenHeight - kMinimumHeight) / 2;
  const int top = std::max(0, (screenHeight - height) / 2);
  setGeometry(TwipsToPixels(1000), top, kMinimumWidth, height);
}

bool frmEQ::BuildControls() {
  const FormParseResult parsed = LoadFormTable(QStringLiteral(":/forms/frmEQ.form"));
  if (!parsed.table) {
    loadError_ = parsed.error;
    return false;
  }
  table_ = *parsed.table;
  client_ = new PagePanel(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->SetStyle(QStringLiteral("client"));
  setCentralWidget(client_);
  WidgetFactories factories = Factories(modelView_);
  factories[QStringLiteral("Graph")] = [this](const FormControl&, QWidget* parent) -> QWidget* {
    GraphTimers timers{&redrawTimer_, &longPressTimer_, &idleFadeTimer_, &fadeStepTimer_,
                       &wheelForwardTimer_};
    graph_ = new ResponseGraph(services_.model, curves_, *this, parent, timers);
    return graph_;
  };
  QString error;
  if (!BuildForm(table_, client_, factories, &widgets_, &error)) {
    loadError_ = QStringLiteral("frmEQ.form: ") + error;
    return false;
  }
  CollectControls();
  ConnectControls();
  BuildMenus();
  client_->installEventFilter(this);
  titleStrip_->installEventFilter(this);
  LayoutClient();
  return true;
}

void frmEQ::CollectControls() {
  faders_ = widgets_.Array<MScrollBar>(QStringLiteral("MyScrollBar"));
  lists_ = widgets_.Array<MComboBox>(QStringLiteral("MyComboBox"));
  switches_ = widgets_.Array<MBtnFlag>(QStringLiteral("MyBTN"));
  outputMutes_ = widgets_.Array<MBtnFlag>(QStringLiteral("MyMute"));
  singleMutes_ = widgets_.Array<MBtnFlag>(QStringLiteral("SingleMute"));
  inputSourceButtons_ = widgets_.Array<MBtnFlag>(QStringLiteral("OptionInput"));
  feedbackMic1Buttons_ = widgets_.Array<MBtnFlag>(QStringLiteral("OptionFBX"));
  feedbackMic2Buttons_ = widgets_.Array<MBtnFlag>(QStringLiteral("OptionFBX2"));
  pageButtons_ = widgets_.Array<MBtnFlag>(QStringLiteral("cmdPage"));
  effectSetButtons_ = widgets_.Array<MBtnFlag>(QStringLiteral("Command3"));
  bypassButton_ = widgets_.As<MBtnFlag>(QStringLiteral("cmdByPass"));
  recordingButton_ = widgets_.As<MBtnFlag>(QStringLiteral("cmdRecordPage"));
  connectStatusButton_ = widgets_.As<MBtnFlag>(QStringLiteral("cmdConnectStatus"));
  reverbSettingsButton_ = widgets_.As<MBtnFlag>(QStringLiteral("MBtnFlag2"));
  deviceModeDisplay_ = widgets_.As<MBtnFlag>(QStringLiteral("cmdPreShow"));
  progress_ = widgets_.As<CProgressBar>(QStringLiteral("C_ProgressBar1"));
  statusLine_ = widgets_.As<LinkStatusLine>(QStringLiteral("linkStatus"));
  titleStrip_ = qobject_cast<FormPanel*>(widgets_.Get(QStringLiteral("Picture2")));
  bottomStrip_ = qobject_cast<FormPanel*>(widgets_.Get(QStringLiteral("Picture4")));
  for (int p = 0; p < 8; ++p) {
    pagePanels_[static_cast<std::size_t>(p)] =
        qobject_cast<FormPanel*>(widgets_.Get(QStringLiteral("PictureMode"), p));
  }
  faders_.resize(kFaderCount, nullptr);
  if (titleStrip_ != nullptr) titleStrip_->SetTitle(QStringLiteral("HALVO"));
}

// Every control with a tag gets its address from it; tags of another form give -1.
void frmEQ::BindControls() {
  widgets_.ForEach([](const FormControl& row, QWidget* widget) {
    auto* control = qobject_cast<SkinnedControl*>(widget);
    if (control == nullptr || row.tag.isEmpty()) return;
    control->SetAddr(AddressFromTag(row.tag.toStdString()));
  });
}

void frmEQ::ConnectControls() {
  for (std::size_t i = 0; i < faders_.size(); ++i) {
    if (faders_[i] == nullptr) continue;
    connect(faders_[i], &MScrollBar::Scroll, this, [this, i] { FaderEdited(static_cast<int>(i)); });
  }
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (lists_[i] == nullptr) continue;
    connect(lists_[i], &MComboBox::Click, this,
            [this, i](int item) { ListChosen(static_cast<int>(i), item); });
  }
  auto connectArray = [this](const std::vector<MBtnFlag*>& array, void (frmEQ::*handler)(int)) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (array[i] == nullptr) continue;
      connect(array[i], &MBtnFlag::Click, this,
              [this, i, handler] { (this->*handler)(static_cast<int>(i)); });
    }
  };
  connectArray(switches_, &frmEQ::SwitchClicked);
  connectArray(outputMutes_, &frmEQ::OutputMuteClicked);
  connectArray(singleMutes_, &frmEQ::SingleMuteClicked);
  connectArray(inputSourceButtons_, &frmEQ::InputSourceChosen);
  connectArray(feedbackMic1Buttons_, &frmEQ::FeedbackMic1Chosen);
  connectArray(feedbackMic2Buttons_, &frmEQ::FeedbackMic2Chosen);
  connectArray(pageButtons_, &frmEQ::ShowPage);
  connectArray(effectSetButtons_, &frmEQ::ShowEffectSet);

  auto onClick = [this](const QString& name, int index, auto&& action) {
    if (MBtnFlag* button = Button(name, index)) connect(button, &MBtnFlag::Click, this, action);
  };
  onClick(QStringLiteral("cmdByPass"), -1, [this] { BypassClicked(); });
  onClick(QStringLiteral("cmdRecordPage"), -1, [this] { OpenRecordingSettings(); });
  onClick(QStringLiteral("cmdMinForm"), -1, [this] { MinimizeClicked(); });
  onClick(QStringLiteral("cmdConnectStatus"), -1, [this] {
    if (linkState_ != nullptr) linkState_->ConnectStatusClicked();
  });
  onClick(QStringLiteral("MBtnFlag2"), -1, [this] {
    if (secondary_ != nullptr) secondary_->ShowAdvancedSettings();
  });
  onClick(QStringLiteral("cmdUndo"), -1, [this] { services_.undo.UndoStep(); });
  onClick(QStringLiteral("cmdRedo"), -1, [this] { services_.undo.RedoStep(); });
  onClick(QStringLiteral("cmdReset"), -1, [this] {
    if (graph_ != nullptr) graph_->ResetPageFromDefaults();
  });
  for (int i = 0; i < 2; ++i) {
    onClick(QStringLiteral("cmdBassMode"), i, [this, i] {
      if (presets_ != nullptr) presets_->ChooseScene(i);
    });
    onClick(QStringLiteral("cmdBassAutoControl2"), i, [this, i] {
      if (presets_ != nullptr) presets_->ChooseSceneControl(i);
    });
  }
  onClick(QStringLiteral("cmdBassAutoControl"), -1, [this] {
    if (presets_ != nullptr) presets_->ToggleSceneControl();
  });
  onClick(QStringLiteral("cmdModeCopy"), -1, [this] {
    if (presets_ != nullptr) presets_->CopyScene();
  });
  onClick(QStringLiteral("cmdLoad"), -1, [this] { loadMenu_->popup(QCursor::pos()); });
  onClick(QStringLiteral("cmdSaveDevice"), -1, [this] { saveMenu_->popup(QCursor::pos()); });
}

void frmEQ::BuildMenus() {
  auto action = [](QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  connect(action(file, QStringLiteral("cmdOpen"), QStringLiteral("Preset Open…")),
          &QAction::triggered, this, [this] {
            if (presets_ != nullptr) presets_->OpenPresetFile();
          });
  connect(action(file, QStringLiteral("cmdSave"), QStringLiteral("Preset Save …")),
          &QAction::triggered, this, [this] {
            if (presets_ != nullptr) presets_->SavePresetFile();
          });
  file->addSeparator();
  connect(action(file, QStringLiteral("cmdImportFilters"), QStringLiteral("Import filters…")),
          &QAction::triggered, this, [this] {
            if (filters_ != nullptr) filters_->ImportFilters();
          });
  connect(action(file, QStringLiteral("cmdExportFilters"), QStringLiteral("Export filters…")),
          &QAction::triggered, this, [this] {
            if (filters_ != nullptr) filters_->ExportFilters();
          });
  file->addSeparator();
  connect(action(file, QStringLiteral("cmdExit"), QStringLiteral("Exit")), &QAction::triggered,
          this, &QWidget::close);

  BuildEditMenu();

  QMenu* device = menuBar()->addMenu(QStringLiteral("Device"));
  connect(action(device, QStringLiteral("cmdOption"), QStringLiteral("Device Setting…")),
          &QAction::triggered, this, [this] {
            if (secondary_ != nullptr) secondary_->ShowDeviceSetting();
          });
  connect(
      action(device, QStringLiteral("cmdSetupPassword"), QStringLiteral("Set Installer Password…")),
      &QAction::triggered, this, [this] {
        if (secondary_ != nullptr) secondary_->ShowInstallerPassword();
      });
  QAction* log =
      action(device, QStringLiteral("cmdConnectionLog"), QStringLiteral("Connection log…"));
  log->setEnabled(link_ != nullptr);
  connect(log, &QAction::triggered, this, &frmEQ::ShowConnectionLog);
  device->addSeparator();
  // The ticks show the supervision's state, which sets them through SetMenuTicks; a click
  // alone does not toggle them.
  QAction* online = action(device, QStringLiteral("cmdConMode"), QStringLiteral("online mode"));
  QAction* offline =
      action(device, QStringLiteral("cmdOfflineMode"), QStringLiteral("offline mode"));
  online->setCheckable(true);
  offline->setCheckable(true);
  SetMenuTicks(true, false);
  connect(online, &QAction::triggered, this, [this] {
    SetMenuTicks(onlineModeTick_, offlineModeTick_);
    if (linkState_ != nullptr) linkState_->OnlineModeChosen();
  });
  connect(offline, &QAction::triggered, this, [this] {
    SetMenuTicks(onlineModeTick_, offlineModeTick_);
    if (linkState_ != nullptr) linkState_->OfflineModeChosen();
  });

  QAction* about = menuBar()->addAction(QStringLiteral("About"));
  about->setObjectName(QStringLiteral("CmdAbout"));
  connect(about, &QAction::triggered, this, &frmEQ::ShowAbout);

  loadMenu_ = new QMenu(QStringLiteral("调用菜单"), this);
  loadMenu_->setObjectName(QStringLiteral("cmdLoadMenu"));
  const char* modes[] = {"POP", "PRO", "STE", "P01", "P02", "P03", "P04", "P05", "P06", "P07"};
  for (int i = 0; i < 10; ++i) {
    QAction* a = loadMenu_->addAction(QString::fromLatin1(modes[i]));
    a->setObjectName(QStringLiteral("cmdModeLoad(%1)").arg(i));
    connect(a, &QAction::triggered, this, [this, i] {
      if (presets_ != nullptr) presets_->ModeLoad(i);
    });
  }
  saveMenu_ = new QMenu(QStringLiteral("保存菜单"), this);
  saveMenu_->setObjectName(QStringLiteral("cmdSaveMenu"));
  for (int i = 0; i < 7; ++i) {
    QAction* a = saveMenu_->addAction(QString::fromLatin1(modes[i + 3]));
    a->setObjectName(QStringLiteral("cmdModeSave(%1)").arg(i));
    connect(a, &QAction::triggered, this, [this, i] {
      if (presets_ != nullptr) presets_->ModeSave(i);
    });
  }
}

// Undo and redo as every editor offers them. The history holds one scene, so a scene change
// empties it: the items grey out then, which tells the user why undo does nothing.
void frmEQ::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  QAction* undo = edit->addAction(QStringLiteral("Undo"));
  undo->setObjectName(QStringLiteral("menuUndo"));
  undo->setShortcut(QKeySequence::Undo);
  connect(undo, &QAction::triggered, this, [this] { services_.undo.UndoStep(); });
  QAction* redo = edit->addAction(QStringLiteral("Redo"));
  redo->setObjectName(QStringLiteral("menuRedo"));
  // Both conventions: Ctrl+Shift+Z and Ctrl+Y, whatever the platform's own choice.
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(redo, &QAction::triggered, this, [this] { services_.undo.RedoStep(); });
  UpdateUndoActions();
}

void frmEQ::UpdateUndoActions() {
  if (QAction* a = MenuAction(QStringLiteral("menuUndo"))) a->setEnabled(services_.undo.CanUndo());
  if (QAction* a = MenuAction(QStringLiteral("menuRedo"))) a->setEnabled(services_.undo.CanRedo());
}

QAction* frmEQ::MenuAction(const QString& name) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->objectName() == name) return a;
  }
  return nullptr;
}

// ---- the window as the link sees it ----

void frmEQ::SetConnectStatus(int value) {
  if (connectStatusButton_ != nullptr) connectStatusButton_->SetValue(value);
}

int frmEQ::ConnectStatus() const {
  return connectStatusButton_ != nullptr ? connectStatusButton_->Value() : 0;
}

void frmEQ::SetMenuTicks(bool onlineMode, bool offlineMode) {
  onlineModeTick_ = onlineMode;
  offlineModeTick_ = offlineMode;
  if (QAction* a = MenuAction(QStringLiteral("cmdConMode"))) a->setChecked(onlineMode);
  if (QAction* a = MenuAction(QStringLiteral("cmdOfflineMode"))) a->setChecked(offlineMode);
}

void frmEQ::ShowProgress(bool visible) {
  if (progress_ == nullptr) return;
  progress_->setVisible(visible);
  if (visible) progress_->raise();
}

// The controls and the menus, not the window itself: a message box shown meanwhile (a time-out
// during a transfer) is a child of the window and must stay usable.
void frmEQ::SetMainEnabled(bool enabled) {
  if (centralWidget() != nullptr) centralWidget()->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
}

bool frmEQ::MainEnabled() const {
  return centralWidget() == nullptr || centralWidget()->isEnabled();
}

void frmEQ::ApplyModelVariant(bool reduced) {
  for (MBtnFlag* b : {Button(QStringLiteral("cmdPage"), 2), Button(QStringLiteral("cmdPage"), 5),
                      recordingButton_, Button(QStringLiteral("OptionInput"), 2)}) {
    if (b != nullptr) b->SetInputEnabled(!reduced);
  }
}

void frmEQ::SetCommonFaderMaxValue(int fader, int maxValue) {
  if (fader < 0 || fader > 2) return;
  if (MScrollBar* f = Fader(fader)) f->SetMaxValue(maxValue);
}

void frmEQ::ShowScene(int currentMode, bool autoModeControl) {
  const int automatic = autoModeControl ? 1 : 0;
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassAutoControl"))) b->SetValue(automatic);
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassAutoControl2"), 0)) b->SetValue(1 - automatic);
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassAutoControl2"), 1)) b->SetValue(automatic);
  const int mode = currentMode == 1 ? 1 : 0;
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassMode"), mode)) b->SetValue(automatic ? 0 : 1);
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassMode"), 1 - mode)) b->SetValue(0);
}

void frmEQ::SetDeviceModeDisplay(int deviceMode) {
  if (deviceModeDisplay_ != nullptr) deviceModeDisplay_->SetValue(deviceMode);
}

void frmEQ::CloseRecordingWindow() {
  if (secondary_ != nullptr) secondary_->CloseRecording();
}

void frmEQ::MarkerPulseTick() {
  if (graph_ != nullptr) graph_->SupervisionPulse();
}

bool frmEQ::Online() const { return supervisor_ != nullptr && supervisor_->Online(); }

bool frmEQ::SendWriteParameter(int address) {
  return link_ != nullptr && link_->SendDeviceCommand(DeviceCommand::WriteParameter, 0, address);
}

void frmEQ::BeginEditStep() { services_.undo.BeginEditStep(); }

void frmEQ::PushUndoSnapshot() { services_.undo.PushUndoSnapshot(); }

void frmEQ::AttachLink(DeviceLink* link, LinkSupervisor* supervisor, LinkState* state) {
  link_ = link;
  supervisor_ = supervisor;
  linkState_ = state;
  if (statusLine_ != nullptr) statusLine_->SetMonitor(link != nullptr ? &link->Monitor() : nullptr);
  if (link == nullptr) {
    delete connectionLog_;
    connectionLog_ = nullptr;
  }
  if (QAction* a = MenuAction(QStringLiteral("cmdConnectionLog"))) a->setEnabled(link != nullptr);
}

void frmEQ::ShowConnectionLog() {
  if (link_ == nullptr) return;
  if (connectionLog_ == nullptr) {
    connectionLog_ = new ConnectionLogWindow(link_->Monitor(), services_.prompts, this);
  }
  connectionLog_->show();
  connectionLog_->raise();
  connectionLog_->activateWindow();
}

bool frmEQ::ProgressShowContent() const { return progress_ != nullptr && progress_->ShowContent(); }

int frmEQ::ProgressValue() const { return progress_ != nullptr ? progress_->Value() : 0; }

void frmEQ::SetProgressValue(int value) {
  if (progress_ != nullptr) progress_->SetValue(value);
}

// ---- controls ----

MScrollBar* frmEQ::Fader(int index) const {
  if (index < 0 || index >= static_cast<int>(faders_.size())) return nullptr;
  return faders_[static_cast<std::size_t>(index)];
}

MComboBox* frmEQ::ComboBox(int index) const {
  if (index < 0 || index >= static_cast<int>(lists_.size())) return nullptr;
  return lists_[static_cast<std::size_t>(index)];
}

MBtnFlag* frmEQ::Button(const QString& name, int index) const {
  return widgets_.As<MBtnFlag>(name, index);
}

FormPanel* frmEQ::Panel(int page) const {
  if (page < 0 || page >= 8) return nullptr;
  return pagePanels_[static_cast<std::size_t>(page)];
}

// ---- first activation ----

void frmEQ::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstActivation_ && Loaded()) StartPageInit();
}

void frmEQ::BkGroundInitAll() {
  widgets_.ForEach([](const FormControl&, QWidget* w) {
    if (auto* control = qobject_cast<SkinnedControl*>(w)) control->BkGround_Init();
  });
}

void frmEQ::StartPageInit() {
  if (firstActivation_ || !Loaded()) return;
  firstActivation_ = true;
  LayoutClient();
  // The skinned controls capture their backgrounds once the panels are in place.
  BkGroundInitAll();
  const EditorState& st = services_.model.state;
  for (MScrollBar* f : faders_) {
    if (f == nullptr) continue;
    const int a = f->Addr();
    if ((a >= st.PageFirstAddress[0] && a <= st.PageLastAddress[0]) || a >= kFirstSharedAddress)
      f->Refresh();
  }
  for (int i = 0; i < 3; ++i) {
    if (MScrollBar* f = Fader(i)) {
      if (const ParamRecord* r = services_.model.store.At(f->Addr(), kSlotSing)) {
        f->SetValue(static_cast<float>(r->Value));
      }
    }
  }
  // Page 0 shown through the page selection, so that its panel is the one visible and the
  // device-wide buttons show the store as well; it rebuilds and draws the page's curve
  // (RefreshPageControls) and highlights the selected point's fader.
  ShowPage(0);
  if (QWindow* handle = windowHandle()) {
    handle->installEventFilter(this);
    keyPreviewWindow_ = handle;
  }
}

// ---- geometry ----

void frmEQ::LayoutClient() {
  if (client_ == nullptr || graph_ == nullptr) return;
  const int width = client_->width();
  const int height = client_->height();
  const int panelBottom = pagePanels_[0] != nullptr ? pagePanels_[0]->geometry().bottom() + 1 : 322;
  const int graphWidth = std::max(1, width - 15);
  const int graphHeight = std::max(1, height - 355);
  // The graph takes its new size in its own resize handling (SetGraphSize, buffers,
  // columns); while the user drags the window's edge it redraws at once, so the curves follow.
  graph_->setGeometry(graph_->x(), panelBottom + 2, graphWidth, graphHeight);
  const int stripTop = graph_->geometry().bottom() + 1;
  if (bottomStrip_ != nullptr) {
    bottomStrip_->setGeometry(graph_->x(), stripTop, graphWidth, std::max(1, height - stripTop));
  }
  if (titleStrip_ != nullptr) titleStrip_->resize(std::max(1, width - 13), titleStrip_->height());
  // The window system's resize loop may keep the button's release to itself.
  if (QGuiApplication::mouseButtons() == Qt::NoButton) windowDragActive_ = false;
  if (windowDragActive_) {
    curves_.RebuildCurve(true);
    graph_->DrawGraph();
  }
}

bool frmEQ::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    LayoutClient();
    if (firstActivation_) {
      // Controls anchored to a strip's right edge moved: their backgrounds are taken again.
      for (FormPanel* strip : {titleStrip_, bottomStrip_}) {
        if (strip == nullptr) continue;
        for (auto* b : strip->findChildren<MBtnFlag*>(Qt::FindDirectChildrenOnly)) {
          b->BkGround_Init();
        }
      }
    }
  } else if (watched == titleStrip_ && event->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::LeftButton && windowHandle() != nullptr) {
      windowHandle()->startSystemMove();
      return true;
    }
  } else if (watched == keyPreviewWindow_ && event->type() == QEvent::KeyPress) {
    // Key preview: every key typed in this window passes here once, before the focused
    // control, and still reaches that control afterwards.
    ShortcutKey(static_cast<QKeyEvent*>(event)->text());
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- about and minimise ----

void frmEQ::ShowAbout() { services_.prompts.Message(kAboutText, PromptIcon::Warning, kAboutTitle); }

void frmEQ::MinimizeClicked() { showMinimized(); }

// ---- close sequence ----

void frmEQ::closeEvent(QCloseEvent* event) {
  if (!closeConfirmed_ && !closeSequenceRunning_) {
    if (link_ != nullptr && link_->WaitInProgress()) {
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
  if (services_.prompts.Question(kExitQuestion, PromptIcon::None) && presets_ != nullptr) {
    presets_->ShowExitSave();
  }
  services_.appClosing = true;
  QCoreApplication::processEvents();
  for (QTimer* t : {&idleFadeTimer_, &fadeStepTimer_, &redrawTimer_, &wheelForwardTimer_,
                    &editBurstTimer_, &supervisionTimer_}) {
    t->stop();
  }
  if (closeDuringWait_) {
    services_.prompts.Message(kDiscontinueWarning, PromptIcon::Warning);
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
  if (link_ != nullptr && link_->WaitInProgress()) {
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
                    &editBurstTimer_, &supervisionTimer_, &deferredCloseTimer_}) {
    t->stop();
  }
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
