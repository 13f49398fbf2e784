#pragma once

// Device → "Measure…": the room measurement window, modeless. It plays a sweep through the
// chosen output, records the chosen input (with --demo: the simulated room behind the page's
// equaliser), one sweep per microphone position, and draws the result on the main window's
// response graph: the positions' average, each position faintly, the target and, after a fit,
// the predicted response. "Fit equaliser…" fits the page shown and, on confirmation, applies
// the bands by the filter import's path (the edit rule: one undo step, sent while online).
//
// The measuring itself (RoomMeasurement) and the fit are plain C++ in src/measure; this class
// maps them to widgets. Nothing modal happens while a sweep runs: refusals and progress are
// shown in the window; only the buttons the user clicks open dialogs.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "editor/main_window_hooks.h"
#include "measure/equaliser_fit.h"
#include "measure/response_files.h"
#include "measure/room_measurement.h"

class QAudioDevice;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace halvo {

class AudioPath;
class Prompts;
class frmEQ;
struct OverlayCurve;

class MeasureWindow : public QWidget {
  Q_OBJECT
 public:
  struct Services {
    ParamModel& model;
    Prompts& prompts;
    frmEQ& window;  // its edit rule, graph, page refresh and enabling
    bool demo = false;
    QString folder;  // where the file dialogs start
  };

  static inline const QString kTitle = QStringLiteral(QT_TR_NOOP("Measure"));
  static inline const QString kFitTitle = QStringLiteral(QT_TR_NOOP("Fit equaliser"));
  static inline const QString kResponseFilter =
      QStringLiteral(QT_TR_NOOP("Frequency response (*.txt *.frd);;All files (*)"));
  static inline const QString kDemoDevice = QStringLiteral(QT_TR_NOOP("Simulated room (demo)"));

  explicit MeasureWindow(Services services, QWidget* parent = nullptr);
  ~MeasureWindow() override;

  // ---- what the buttons do ----
  void StartMeasurement();
  void StopMeasurement();
  void MeasureNextPosition();
  void FitEqualiser();
  void OpenMeasurement();
  void SaveMeasurement();
  void ChooseCalibration();
  void ChooseTargetFile();
  // progressTimer handler: the progress bar follows the capture's time.
  void ProgressTick();

  // The file steps after their dialogs; true when done.
  bool OpenFile(const QString& path);
  bool SaveFile(const QString& path);
  bool LoadCalibration(const QString& path);
  bool LoadTargetFile(const QString& path);

  // ---- state, for tests and the picture tool ----
  RoomMeasurement& Measurement() { return measurement_; }
  // The demonstration's room (nullptr without --demo).
  DemoRoomPath* DemoPath() { return demoPath_.get(); }
  // Replaces the path the next Start uses (tests, pictures); nullptr: the chosen devices.
  void SetAudioPath(AudioPath* path) { pathOverride_ = path; }
  const std::optional<EqualiserFit>& LastFit() const { return fit_; }
  // The level the graph draws the measurement at: minus its mean over the fit range.
  double DisplayOffsetDb() const;
  std::vector<OverlayCurve> OverlayCurves() const;
  QString StatusText() const;
  QTimer& ProgressTimer() { return progressTimer_; }

  QComboBox* OutputBox() const { return output_; }
  QComboBox* InputBox() const { return input_; }
  QPushButton* StartButton() const { return start_; }
  QPushButton* StopButton() const { return stop_; }
  QPushButton* NextButton() const { return next_; }
  QPushButton* FitButton() const { return fitButton_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* CalibrationButton() const { return calibrationChoose_; }
  QSpinBox* PositionsBox() const { return positions_; }
  QDoubleSpinBox* LevelBox() const { return level_; }
  QDoubleSpinBox* LengthBox() const { return length_; }
  QComboBox* SmoothingBox() const { return smoothing_; }
  QComboBox* TargetBox() const { return target_; }
  QSpinBox* BandsBox() const { return bands_; }
  QDoubleSpinBox* MaxBoostBox() const { return maxBoost_; }
  QCheckBox* ShowOnGraphBox() const { return showOnGraph_; }
  QCheckBox* ShowPositionsBox() const { return showPositions_; }
  QProgressBar* Meter() const { return meter_; }
  QProgressBar* Progress() const { return progress_; }
  QLabel* Status() const { return status_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void FillDevices();
  // A device's name in the lists; "System default" for the null device.
  static QString DeviceText(const QAudioDevice& device, const QAudioDevice& preferred);
  AudioPath* ChoosePath(QString& problem);
  void MeasurementChanged();
  void UpdateControls();
  void UpdateGraph();
  FitOptions CurrentFitOptions() const;
  void ShowFileProblem(const QString& caption, const QString& path, const QString& why);
  QString DialogStart() const;
  void Remember(const QString& chosen);

  Services s_;
  RoomMeasurement measurement_;
  std::unique_ptr<DemoRoomPath> demoPath_;
  std::unique_ptr<AudioPath> devicePath_;
  AudioPath* pathOverride_ = nullptr;
  std::optional<Calibration> calibration_;
  FitTargetCurve targetCurve_;
  std::optional<EqualiserFit> fit_;
  QString lastFolder_;
  QElapsedTimer elapsed_;
  QTimer progressTimer_;

  QComboBox* output_ = nullptr;
  QComboBox* input_ = nullptr;
  QDoubleSpinBox* level_ = nullptr;
  QProgressBar* meter_ = nullptr;
  QLabel* meterText_ = nullptr;
  QDoubleSpinBox* length_ = nullptr;
  QSpinBox* positions_ = nullptr;
  QLineEdit* calibrationName_ = nullptr;
  QPushButton* calibrationChoose_ = nullptr;
  QPushButton* calibrationClear_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* next_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QCheckBox* showOnGraph_ = nullptr;
  QCheckBox* showPositions_ = nullptr;
  QComboBox* smoothing_ = nullptr;
  QComboBox* target_ = nullptr;
  QDoubleSpinBox* bassShelf_ = nullptr;
  QDoubleSpinBox* bassCorner_ = nullptr;
  QDoubleSpinBox* tilt_ = nullptr;
  QLineEdit* targetName_ = nullptr;
  QSpinBox* bands_ = nullptr;
  QDoubleSpinBox* fitLow_ = nullptr;
  QDoubleSpinBox* fitHigh_ = nullptr;
  QDoubleSpinBox* maxBoost_ = nullptr;
  QPushButton* fitButton_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* save_ = nullptr;
};

// Device -> "Measure…" of the main window: the window is made on first use and kept (closing
// hides it), so a second "Measure…" shows the same measurement.
class MeasureWindowHost : public MeasureCommands {
 public:
  explicit MeasureWindowHost(MeasureWindow::Services services) : services_(std::move(services)) {}
  void ShowMeasure() override;
  // nullptr until first shown.
  MeasureWindow* Window() const { return window_; }

 private:
  MeasureWindow::Services services_;
  MeasureWindow* window_ = nullptr;  // owned by the main window
};

}  // namespace halvo
