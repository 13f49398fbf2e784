#pragma once

// frmEQ: the main window. Its controls come from the form table forms/frmEQ.form; this class
// holds the start-up and close sequences, page navigation, the edit handlers of every
// parameter control, the keyboard shortcuts and the window's own move and resize.
//
// The window is a view of the processor session (session/processor_session.h): the session
// shows the link on it through LinkWindow (caption, status button, enabling during transfers,
// progress, page refresh), and the window asks the session for everything that drives the
// link. It holds no link object and no supervision timer. It is the CurveHost of the curve
// code and the GraphHost of the response graph, and wires the undo history's callbacks. The
// scene/preset commands and the secondary windows plug in through main_window_hooks.h.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "controls/param_model_view.h"
#include "editor/form_builder.h"
#include "editor/main_window_hooks.h"
#include "forms/form_table.h"
#include "i18n/ui_language.h"
#include "link/link_window.h"
#include "params/model.h"
#include "params/parameter_editor.h"
#include "response/curve_host.h"
#include "response/graph_host.h"
#include "response/response_curves.h"

class QAction;
class QMenu;

namespace halvo {

class CProgressBar;
class ConnectionLogWindow;
class LinkStatusLine;
class FormPanel;
class ProcessorSession;
class ResponseGraph;
class UndoHistory;
class MBtnFlag;
class MComboBox;
class MScrollBar;
class Prompts;
class SkinnedControl;

class frmEQ : public QMainWindow, public CurveHost, public LinkWindow, public GraphHost {
  Q_OBJECT

 public:
  // What the window works with; owned by the application (EditorSession) and outliving it.
  struct Services {
    ParamModel& model;
    Prompts& prompts;
    bool& appClosing;      // AppClosing, read by the link and the controls
    UndoHistory& undo;     // its callbacks are set by the window
    QString presetFolder;  // created at load when missing
  };

  static inline const QString kOfflineCaption = QStringLiteral("Orvane Entertainment - offline");
  static inline const QString kExitQuestion = QStringLiteral(QT_TR_NOOP(
      "Warning: Do you want to save the current preset or device setting before exiting Halvo "
      "application now?"));
  static inline const QString kDiscontinueWarning = QStringLiteral(
      QT_TR_NOOP("Data transmission will discontinue. Click OK/ENTER to close the software."));
  static inline const QString kAboutTitle = QStringLiteral(QT_TR_NOOP("About Halvo"));
  static inline const QString kAboutText = QStringLiteral("HalvoEN Version " HALVO_VERSION);
  static constexpr int kMinimumWidth = 980;
  static constexpr int kMinimumHeight = 520;
  static constexpr int kFaderCount = 183;
  // The keyboard shortcuts step the common faders up to this bound, whatever their MaxValue.
  static constexpr int kShortcutMaximum = 80;
  // How soon a close that arrived during a request's wait looks again whether the wait is over.
  static constexpr int kPostponedCloseRetryMs = 50;

  explicit frmEQ(Services services, QWidget* parent = nullptr);
  ~frmEQ() override;

  // False when the form table could not be built (LoadError() says why); the window is empty.
  bool Loaded() const { return loadError_.isEmpty(); }
  QString LoadError() const { return loadError_; }

  // ---- subsystems beside the window (main_window_hooks.h); nullptr detaches ----
  // The processor session the window shows and drives. Without one nothing is sent, the window
  // is never online and the online/offline commands do nothing.
  void AttachSession(ProcessorSession* session);
  void SetPresetCommands(PresetCommands* commands) { presets_ = commands; }
  void SetSecondaryWindows(SecondaryWindows* windows) { secondary_ = windows; }
  void SetFilterCommands(FilterCommands* commands) { filters_ = commands; }
  void SetMeasureCommands(MeasureCommands* commands) { measure_ = commands; }
  void SetVenueCommands(VenueCommands* commands) { venue_ = commands; }

  // ---- the window as the link supervision and the bulk transfer see it ----
  // (LinkWindow, link/link_window.h)
  // The link names its captions in English; the window says them in the language shown, and
  // again on a switch.
  void SetCaption(const QString& caption) override;
  void SetConnectStatus(int value) override;
  int ConnectStatus() const;
  void SetMenuTicks(bool onlineMode, bool offlineMode) override;
  void SetMainEnabled(bool enabled) override;
  CProgressBar* TransferProgress() const { return progress_; }
  void ShowProgress(bool visible) override;
  bool ProgressShowContent() const override;
  int ProgressValue() const override;
  void SetProgressValue(int value) override;
  void ShowFirstPage() override;
  void ApplyModelVariant(bool reduced) override;
  void RefreshPageControls() override;
  void SetCommonFaderMaxValue(int fader, int maxValue) override;
  void ShowScene(int currentMode, bool autoModeControl) override;
  void SetDeviceModeDisplay(int deviceMode) override;
  void CloseRecordingWindow() override;
  void MarkerPulseTick() override;

  // ---- start-up and shutdown ----
  // The first activation: page 0 shown, curves drawn. Runs once per window.
  void StartPageInit();
  bool FirstActivationDone() const { return firstActivation_; }
  bool AppClosing() const { return services_.appClosing; }
  void DeferredCloseTick();
  // Closes at once without the exit question (the program received a termination signal): a
  // waiting request ends, the timers stop and the window unloads.
  void Terminate();

  // ---- page navigation ----
  void ShowPage(int page);
  void ChangePage();
  void ShowEffectSet(int subPage);
  void OpenRecordingSettings();

  // ---- edits ----
  void FaderEdited(int index);
  void ListChosen(int index, int item);
  void SwitchClicked(int index);
  void OutputMuteClicked(int index);
  void SingleMuteClicked(int index);
  void InputSourceChosen(int index);
  void FeedbackMic1Chosen(int index);
  void FeedbackMic2Chosen(int index);
  void BypassClicked();

  // ---- keyboard and window behaviour ----
  // A character typed anywhere in the window (key preview); true when it was a shortcut.
  bool ShortcutKey(const QString& text);
  void EdgeHoverTick();  // edgeHoverTimer: hover detection of the lower edge
  QString ResizeMode() const { return resizeMode_; }
  bool WindowDragActive() const { return windowDragActive_; }
  // The edge of the last sizing command sent to the window system (none when none).
  Qt::Edges LastSizingEdge() const { return lastSizingEdge_; }
  void MinimizeClicked();
  void ShowAbout();
  // Device → "Connection log…": the modeless log window, made on first use.
  void ShowConnectionLog();
  // File → Language: what a choice does (remember it, apply it); without a handler the
  // language is applied only.
  void SetLanguageHandler(std::function<void(UiLanguage)> handler) {
    languageChosen_ = std::move(handler);
  }
  void ChooseLanguage(UiLanguage language);

  // ---- controls and state for the subsystems and tests ----
  MScrollBar* Fader(int index) const;
  MComboBox* ComboBox(int index) const;
  MBtnFlag* Button(const QString& name, int index = -1) const;
  FormPanel* Panel(int page) const;
  ResponseGraph* Graph() const { return graph_; }
  FormPanel* TitleStrip() const { return titleStrip_; }
  FormPanel* BottomStrip() const { return bottomStrip_; }
  LinkStatusLine* StatusLine() const { return statusLine_; }
  // nullptr until first shown.
  ConnectionLogWindow* ConnectionLog() const { return connectionLog_; }
  const FormWidgets& Widgets() const { return widgets_; }
  const FormTable& Table() const { return table_; }
  QAction* MenuAction(const QString& name) const;
  QMenu* LoadMenu() const { return loadMenu_; }
  QMenu* SaveMenu() const { return saveMenu_; }
  ResponseCurves& Curves() { return curves_; }
  const ControlModelView& ModelView() const { return modelView_; }
  UndoHistory& Undo() { return services_.undo; }
  // The edit rule every control, the graph and the page reset go through.
  ParameterEditor& Edits() { return edits_; }

  QTimer& DeferredCloseTimer() { return deferredCloseTimer_; }
  QTimer& EdgeHoverTimer() { return edgeHoverTimer_; }
  QTimer& EditBurstTimer() { return editBurstTimer_; }
  QTimer& WheelForwardTimer() { return wheelForwardTimer_; }
  QTimer& IdleFadeTimer() { return idleFadeTimer_; }
  QTimer& FadeStepTimer() { return fadeStepTimer_; }
  QTimer& RedrawTimer() { return redrawTimer_; }
  QTimer& LongPressTimer() { return longPressTimer_; }

  // ---- CurveHost ----
  int FaderOfAddress(int address) override;
  void SetFaderEQindex(int fader, int point) override;
  void SetBandFader(int fader, const BandFaderFields& fields) override;
  void SetFaderValue(int fader, int value) override;
  void SetFaderForceShowFocus(int fader, bool focused) override;
  void CurvesRebuilt(bool quiet) override;
  void SelectionChanged() override;
  void PointCurveUpdated() override;

  // ---- GraphHost ----
  bool Online() const override;
  bool SendWriteParameter(int address) override;
  void BeginEditStep() override;
  void PushUndoSnapshot() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Load();
  void SetStartGeometry();
  bool BuildControls();
  void CollectControls();
  void BindControls();
  void ConnectControls();
  void BuildMenus();
  void BuildEditMenu();
  void BuildLanguageMenu(QMenu* parent);
  // The menus' captions in the language shown; again on every switch.
  void RetranslateMenus();
  // The Edit menu's items are enabled exactly while there is something to undo or redo.
  void UpdateUndoActions();
  void SetupTimers();
  void LayoutClient();
  void PlaceEffectFaders();
  bool RunCloseSequence();
  void PostponeClose();
  void RunPostponedClose();
  void Unload();
  void WireUndo();
  // The page's controls: faders, buttons and lists whose Addr lies in the current page's range,
  // then the page's mute buttons.
  std::vector<SkinnedControl*> CurrentPageControls() const;
  std::vector<int> PageMuteButtons(int page) const;
  void SetOptionGroup(const std::vector<MBtnFlag*>& group, int chosen);
  // False while a transfer holds the window (SetMainEnabled).
  bool MainEnabled() const;
  void BkGroundInitAll();

  Services services_;
  ParamModelView modelView_;
  ResponseCurves curves_;
  ParameterEditor edits_;
  FormTable table_;
  FormWidgets widgets_;
  QString loadError_;
  QString caption_;  // the caption's English source

  ProcessorSession* session_ = nullptr;
  PresetCommands* presets_ = nullptr;
  SecondaryWindows* secondary_ = nullptr;
  FilterCommands* filters_ = nullptr;
  MeasureCommands* measure_ = nullptr;
  VenueCommands* venue_ = nullptr;
  ResponseGraph* graph_ = nullptr;

  FormPanel* client_ = nullptr;
  FormPanel* titleStrip_ = nullptr;
  FormPanel* bottomStrip_ = nullptr;
  CProgressBar* progress_ = nullptr;
  LinkStatusLine* statusLine_ = nullptr;
  ConnectionLogWindow* connectionLog_ = nullptr;
  std::array<FormPanel*, 8> pagePanels_{};
  std::vector<MScrollBar*> faders_;
  std::vector<MComboBox*> lists_;
  std::vector<MBtnFlag*> switches_;
  std::vector<MBtnFlag*> outputMutes_;
  std::vector<MBtnFlag*> singleMutes_;
  std::vector<MBtnFlag*> inputSourceButtons_;
  std::vector<MBtnFlag*> feedbackMic1Buttons_;
  std::vector<MBtnFlag*> feedbackMic2Buttons_;
  std::vector<MBtnFlag*> pageButtons_;
  std::vector<MBtnFlag*> effectSetButtons_;
  MBtnFlag* bypassButton_ = nullptr;
  MBtnFlag* recordingButton_ = nullptr;
  MBtnFlag* connectStatusButton_ = nullptr;
  MBtnFlag* reverbSettingsButton_ = nullptr;
  MBtnFlag* deviceModeDisplay_ = nullptr;

  QMenu* loadMenu_ = nullptr;
  QMenu* saveMenu_ = nullptr;
  std::function<void(UiLanguage)> languageChosen_;

  QTimer deferredCloseTimer_;
  QTimer edgeHoverTimer_;
  QTimer editBurstTimer_;
  QTimer wheelForwardTimer_;
  QTimer idleFadeTimer_;
  QTimer fadeStepTimer_;
  QTimer redrawTimer_;
  QTimer longPressTimer_;

  bool onlineModeTick_ = true;
  bool offlineModeTick_ = false;
  bool firstActivation_ = false;
  bool closeSequenceRunning_ = false;
  bool closeConfirmed_ = false;
  // A close request arrived while a request waited for its reply.
  bool closeDuringWait_ = false;
  QString resizeMode_ = QStringLiteral("Move");
  bool windowDragActive_ = false;
  bool sizingCursorShown_ = false;
  Qt::Edges lastSizingEdge_;
  QPointer<QWindow> keyPreviewWindow_;
};

}  // namespace halvo
