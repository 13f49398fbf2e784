// frmEQ: the controls of the form table (collected by name, bound to their addresses, connected
// to their handlers), the menus, and the lookups the subsystems and tests use.

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "controls/progress_bar.h"
#include "editor/form_panel.h"
#include "editor/frm_eq.h"
#include "editor/link_status_line.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "response/graph_widget.h"
#include "session/processor_session.h"

namespace halvo {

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
    if (session_ != nullptr) session_->ConnectStatusClicked();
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

namespace {

// Each caption's source text rides on its action, so a language switch can say it again.
constexpr const char* kCaptionSource = "captionSource";

void SetCaptionSource(QAction* action, const char* source) {
  action->setProperty(kCaptionSource, QByteArray(source));
}

}  // namespace

void frmEQ::BuildMenus() {
  auto action = [](QMenu* menu, const QString& name, const char* caption) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(name);
    SetCaptionSource(a, caption);
    return a;
  };
  auto topMenu = [this](const QString& name, const char* caption) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(name);
    SetCaptionSource(menu->menuAction(), caption);
    return menu;
  };
  QMenu* file = topMenu(QStringLiteral("menuFile"), QT_TR_NOOP("File"));
  connect(action(file, QStringLiteral("cmdOpen"), QT_TR_NOOP("Preset Open…")), &QAction::triggered,
          this, [this] {
            if (presets_ != nullptr) presets_->OpenPresetFile();
          });
  connect(action(file, QStringLiteral("cmdSave"), QT_TR_NOOP("Preset Save …")), &QAction::triggered,
          this, [this] {
            if (presets_ != nullptr) presets_->SavePresetFile();
          });
  file->addSeparator();
  connect(action(file, QStringLiteral("cmdImportFilters"), QT_TR_NOOP("Import filters…")),
          &QAction::triggered, this, [this] {
            if (filters_ != nullptr) filters_->ImportFilters();
          });
  connect(action(file, QStringLiteral("cmdExportFilters"), QT_TR_NOOP("Export filters…")),
          &QAction::triggered, this, [this] {
            if (filters_ != nullptr) filters_->ExportFilters();
          });
  file->addSeparator();
  connect(action(file, QStringLiteral("cmdVenue"), QT_TR_NOOP("Venue…")), &QAction::triggered, this,
          [this] {
            if (venue_ != nullptr) venue_->ShowVenue();
          });
  file->addSeparator();
  BuildLanguageMenu(file);
  file->addSeparator();
  connect(action(file, QStringLiteral("cmdExit"), QT_TR_NOOP("Exit")), &QAction::triggered, this,
          &QWidget::close);

  BuildEditMenu();

  QMenu* device = topMenu(QStringLiteral("menuDevice"), QT_TR_NOOP("Device"));
  connect(action(device, QStringLiteral("cmdOption"), QT_TR_NOOP("Device Setting…")),
          &QAction::triggered, this, [this] {
            if (secondary_ != nullptr) secondary_->ShowDeviceSetting();
          });
  connect(action(device, QStringLiteral("cmdSetupPassword"), QT_TR_NOOP("Set Installer Password…")),
          &QAction::triggered, this, [this] {
            if (secondary_ != nullptr) secondary_->ShowInstallerPassword();
          });
  QAction* log = action(device, QStringLiteral("cmdConnectionLog"), QT_TR_NOOP("Connection log…"));
  log->setEnabled(session_ != nullptr);
  connect(log, &QAction::triggered, this, &frmEQ::ShowConnectionLog);
  connect(action(device, QStringLiteral("cmdMeasure"), QT_TR_NOOP("Measure…")), &QAction::triggered,
          this, [this] {
            if (measure_ != nullptr) measure_->ShowMeasure();
          });
  device->addSeparator();
  // The ticks show the supervision's state, which sets them through SetMenuTicks; a click
  // alone does not toggle them.
  QAction* online = action(device, QStringLiteral("cmdConMode"), QT_TR_NOOP("online mode"));
  QAction* offline = action(device, QStringLiteral("cmdOfflineMode"), QT_TR_NOOP("offline mode"));
  online->setCheckable(true);
  offline->setCheckable(true);
  SetMenuTicks(true, false);
  connect(online, &QAction::triggered, this, [this] {
    SetMenuTicks(onlineModeTick_, offlineModeTick_);
    if (session_ != nullptr) session_->OnlineModeChosen();
  });
  connect(offline, &QAction::triggered, this, [this] {
    SetMenuTicks(onlineModeTick_, offlineModeTick_);
    if (session_ != nullptr) session_->OfflineModeChosen();
  });

  QAction* about = menuBar()->addAction(QString());
  about->setObjectName(QStringLiteral("CmdAbout"));
  SetCaptionSource(about, QT_TR_NOOP("About"));
  connect(about, &QAction::triggered, this, &frmEQ::ShowAbout);

  // Popup menus: their titles are never shown.
  loadMenu_ = new QMenu(QStringLiteral("调用菜单"), this);
  loadMenu_->setObjectName(QStringLiteral("cmdLoadMenu"));
  // The scene and memory modes' names, as the processor's display shows them.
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
  RetranslateMenus();
}

// Each language is named in its own words, so whoever cannot read the one shown finds theirs;
// the names are never translated.
void frmEQ::BuildLanguageMenu(QMenu* parent) {
  QMenu* menu = parent->addMenu(QString());
  menu->setObjectName(QStringLiteral("menuLanguage"));
  SetCaptionSource(menu->menuAction(), QT_TR_NOOP("Language"));
  auto* group = new QActionGroup(menu);
  struct Choice {
    UiLanguage language;
    const char* name;
  };
  const Choice choices[] = {{UiLanguage::English, "English"},
                            {UiLanguage::SimplifiedChinese, "简体中文"},
                            {UiLanguage::TraditionalChinese, "繁體中文"}};
  for (const Choice& choice : choices) {
    QAction* a = menu->addAction(QString::fromUtf8(choice.name));
    a->setObjectName(QStringLiteral("cmdLanguage_") + LanguageCode(choice.language));
    a->setCheckable(true);
    a->setActionGroup(group);
    const UiLanguage language = choice.language;
    connect(a, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
  }
}

void frmEQ::ChooseLanguage(UiLanguage language) {
  if (languageChosen_) {
    languageChosen_(language);
  } else {
    ApplyLanguage(language);
  }
}

void frmEQ::RetranslateMenus() {
  for (QAction* a : findChildren<QAction*>()) {
    const QByteArray source = a->property(kCaptionSource).toByteArray();
    if (!source.isEmpty()) a->setText(tr(source.constData()));
  }
  const QString current = QStringLiteral("cmdLanguage_") + LanguageCode(CurrentLanguage());
  if (QAction* a = MenuAction(current)) a->setChecked(true);
}

// Undo and redo as every editor offers them. The history holds one scene, so a scene change
// empties it: the items grey out then, which tells the user why undo does nothing.
void frmEQ::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QString());
  edit->setObjectName(QStringLiteral("menuEdit"));
  SetCaptionSource(edit->menuAction(), QT_TR_NOOP("Edit"));
  QAction* undo = edit->addAction(QString());
  undo->setObjectName(QStringLiteral("menuUndo"));
  SetCaptionSource(undo, QT_TR_NOOP("Undo"));
  undo->setShortcut(QKeySequence::Undo);
  connect(undo, &QAction::triggered, this, [this] { services_.undo.UndoStep(); });
  QAction* redo = edit->addAction(QString());
  redo->setObjectName(QStringLiteral("menuRedo"));
  SetCaptionSource(redo, QT_TR_NOOP("Redo"));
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

}  // namespace halvo
