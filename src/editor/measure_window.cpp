#include "editor/measure_window.h"

#include <QAudioDevice>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/frm_eq.h"
#include "link/prompts.h"
#include "measure/fit_import.h"
#include "measure/qt_audio_path.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/graph_renderer.h"
#include "response/graph_widget.h"

namespace halvo {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Measurement files are text of a few hundred kilobytes at most.
constexpr qint64 kResponseFileMaxBytes = 8 * 1024 * 1024;
// The meter's scale: -60 dBFS to full scale, in tenths of a dB.
constexpr int kMeterFloorDb = -60;

constexpr QRgb kMeasuredColour = 0xFF3CC8FF;
constexpr QRgb kPositionColour = 0x603CC8FF;
constexpr QRgb kTargetColour = 0xC0FFFFFF;
constexpr QRgb kPredictedColour = 0xFF50F050;

struct SmoothingChoice {
  const char* text;
  Smoothing smoothing;
};
const SmoothingChoice kSmoothings[] = {
    {"1/1 octave", {Smoothing::Kind::kOctave, 1}},
    {"1/3 octave", {Smoothing::Kind::kOctave, 3}},
    {"1/6 octave", {Smoothing::Kind::kOctave, 6}},
    {"1/12 octave", {Smoothing::Kind::kOctave, 12}},
    {"1/24 octave", {Smoothing::Kind::kOctave, 24}},
    {"1/48 octave", {Smoothing::Kind::kOctave, 48}},
    {"Variable", {Smoothing::Kind::kVariable, 6}},
    {"None", {Smoothing::Kind::kNone, 6}},
};
constexpr int kDefaultSmoothing = 2;

QDoubleSpinBox* DoubleBox(double low, double high, double value, int decimals,
                          const QString& suffix) {
  auto* box = new QDoubleSpinBox;
  box->setRange(low, high);
  box->setDecimals(decimals);
  box->setValue(value);
  box->setSuffix(suffix);
  return box;
}

}  // namespace

MeasureWindow::MeasureWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      s_(std::move(services)),
      measurement_([this] { MeasurementChanged(); }) {
  setWindowTitle(kTitle);
  setObjectName(QStringLiteral("frmMeasure"));
  if (s_.demo) demoPath_ = std::make_unique<DemoRoomPath>(s_.model);
  progressTimer_.setInterval(100);
  connect(&progressTimer_, &QTimer::timeout, this, &MeasureWindow::ProgressTick);
  BuildControls();
  FillDevices();
  UpdateControls();
}

MeasureWindow::~MeasureWindow() {
  // The path's callbacks point here.
  progressTimer_.stop();
  measurement_.Stop();
  devicePath_.reset();
}

void MeasureWindow::BuildControls() {
  auto* root = new QVBoxLayout(this);

  auto* sound = new QGroupBox(QStringLiteral("Sweep"));
  auto* form = new QFormLayout(sound);
  output_ = new QComboBox;
  input_ = new QComboBox;
  form->addRow(QStringLiteral("&Output:"), output_);
  form->addRow(QStringLiteral("&Input:"), input_);
  level_ = DoubleBox(-60.0, 0.0, -12.0, 1, QStringLiteral(" dBFS"));
  form->addRow(QStringLiteral("&Level:"), level_);
  meter_ = new QProgressBar;
  meter_->setRange(kMeterFloorDb * 10, 0);
  meter_->setValue(kMeterFloorDb * 10);
  meter_->setTextVisible(false);
  meter_->setMaximumHeight(12);
  meterText_ = new QLabel(QStringLiteral("Input peak: -"));
  auto* meterBox = new QVBoxLayout;
  meterBox->addWidget(meter_);
  meterBox->addWidget(meterText_);
  form->addRow(QStringLiteral("Input meter:"), meterBox);
  length_ = DoubleBox(1.0, 30.0, 5.0, 1, QStringLiteral(" s"));
  form->addRow(QStringLiteral("Sweep l&ength:"), length_);
  positions_ = new QSpinBox;
  positions_->setRange(1, kMaxPositions);
  form->addRow(QStringLiteral("&Positions:"), positions_);
  calibrationName_ = new QLineEdit(QStringLiteral("none"));
  calibrationName_->setReadOnly(true);
  calibrationName_->setFocusPolicy(Qt::ClickFocus);
  calibrationChoose_ = new QPushButton(QStringLiteral("&Calibration…"));
  calibrationClear_ = new QPushButton(QStringLiteral("No calibration"));
  auto* cal = new QHBoxLayout;
  cal->addWidget(calibrationName_, 1);
  cal->addWidget(calibrationChoose_);
  cal->addWidget(calibrationClear_);
  form->addRow(QStringLiteral("Microphone:"), cal);
  root->addWidget(sound);

  auto* run = new QHBoxLayout;
  start_ = new QPushButton(QStringLiteral("&Start"));
  stop_ = new QPushButton(QStringLiteral("S&top"));
  next_ = new QPushButton(QStringLiteral("&Next position"));
  progress_ = new QProgressBar;
  progress_->setRange(0, 1000);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  run->addWidget(start_);
  run->addWidget(stop_);
  run->addWidget(next_);
  run->addWidget(progress_, 1);
  root->addLayout(run);
  status_ = new QLabel;
  status_->setWordWrap(true);
  status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 3);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  root->addWidget(status_);

  auto* graph = new QGroupBox(QStringLiteral("Graph"));
  auto* graphRow = new QHBoxLayout(graph);
  showOnGraph_ = new QCheckBox(QStringLiteral("Show on &graph"));
  showOnGraph_->setChecked(true);
  showPositions_ = new QCheckBox(QStringLiteral("Each posi&tion"));
  showPositions_->setChecked(true);
  smoothing_ = new QComboBox;
  for (const SmoothingChoice& c : kSmoothings) smoothing_->addItem(QString::fromLatin1(c.text));
  smoothing_->setCurrentIndex(kDefaultSmoothing);
  auto* smoothingLabel = new QLabel(QStringLiteral("S&moothing:"));
  smoothingLabel->setBuddy(smoothing_);
  graphRow->addWidget(showOnGraph_);
  graphRow->addWidget(showPositions_);
  graphRow->addStretch(1);
  graphRow->addWidget(smoothingLabel);
  graphRow->addWidget(smoothing_);
  root->addWidget(graph);

  auto* fit = new QGroupBox(QStringLiteral("Correction"));
  auto* fitForm = new QFormLayout(fit);
  target_ = new QComboBox;
  target_->addItems(
      {QStringLiteral("Flat"), QStringLiteral("House curve"), QStringLiteral("From file")});
  fitForm->addRow(QStringLiteral("T&arget:"), target_);
  bassShelf_ = DoubleBox(-6.0, 12.0, HouseCurve{}.bassShelfDb, 1, QStringLiteral(" dB"));
  bassCorner_ = DoubleBox(40.0, 400.0, HouseCurve{}.bassCornerHz, 0, QStringLiteral(" Hz"));
  tilt_ = DoubleBox(-3.0, 1.0, HouseCurve{}.trebleTiltDbPerOctave, 2, QStringLiteral(" dB/oct"));
  auto* house = new QHBoxLayout;
  house->addWidget(new QLabel(QStringLiteral("bass")));
  house->addWidget(bassShelf_);
  house->addWidget(new QLabel(QStringLiteral("below")));
  house->addWidget(bassCorner_);
  house->addWidget(new QLabel(QStringLiteral("treble")));
  house->addWidget(tilt_);
  fitForm->addRow(QStringLiteral("House curve:"), house);
  targetName_ = new QLineEdit(QStringLiteral("none"));
  targetName_->setReadOnly(true);
  targetName_->setFocusPolicy(Qt::ClickFocus);
  auto* targetFile = new QPushButton(QStringLiteral("Target &file…"));
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(targetName_, 1);
  fileRow->addWidget(targetFile);
  fitForm->addRow(QStringLiteral("Target file:"), fileRow);
  bands_ = new QSpinBox;
  bands_->setRange(1, 16);
  bands_->setValue(FitOptions{}.bands);
  fitForm->addRow(QStringLiteral("&Bands:"), bands_);
  fitLow_ = DoubleBox(20.0, 20000.0, FitOptions{}.lowHz, 0, QStringLiteral(" Hz"));
  fitHigh_ = DoubleBox(30.0, 20000.0, FitOptions{}.highHz, 0, QStringLiteral(" Hz"));
  auto* range = new QHBoxLayout;
  range->addWidget(fitLow_);
  range->addWidget(new QLabel(QStringLiteral("to")));
  range->addWidget(fitHigh_);
  range->addStretch(1);
  auto* rangeLabel = new QLabel(QStringLiteral("&Range:"));
  rangeLabel->setBuddy(fitLow_);
  fitForm->addRow(rangeLabel, range);
  maxBoost_ = DoubleBox(0.0, 12.0, 0.0, 1, QStringLiteral(" dB"));
  maxBoost_->setSpecialValueText(QStringLiteral("0 dB (cut only)"));
  fitForm->addRow(QStringLiteral("Ma&x boost:"), maxBoost_);
  root->addWidget(fit);

  auto* files = new QHBoxLayout;
  fitButton_ = new QPushButton(QStringLiteral("&Fit equaliser…"));
  open_ = new QPushButton(QStringLiteral("&Open…"));
  save_ = new QPushButton(QStringLiteral("Sa&ve…"));
  auto* close = new QPushButton(QStringLiteral("Close"));
  files->addWidget(fitButton_);
  files->addStretch(1);
  files->addWidget(open_);
  files->addWidget(save_);
  files->addWidget(close);
  root->addLayout(files);

  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  connect(start_, &QPushButton::clicked, this, &MeasureWindow::StartMeasurement);
  connect(stop_, &QPushButton::clicked, this, &MeasureWindow::StopMeasurement);
  connect(next_, &QPushButton::clicked, this, &MeasureWindow::MeasureNextPosition);
  connect(fitButton_, &QPushButton::clicked, this, &MeasureWindow::FitEqualiser);
  connect(open_, &QPushButton::clicked, this, &MeasureWindow::OpenMeasurement);
  connect(save_, &QPushButton::clicked, this, &MeasureWindow::SaveMeasurement);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(calibrationChoose_, &QPushButton::clicked, this, &MeasureWindow::ChooseCalibration);
  connect(calibrationClear_, &QPushButton::clicked, this, [this] {
    calibration_.reset();
    calibrationName_->setText(QStringLiteral("none"));
    measurement_.SetCalibration(nullptr);
  });
  connect(targetFile, &QPushButton::clicked, this, &MeasureWindow::ChooseTargetFile);
  connect(smoothing_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0 && i < static_cast<int>(std::size(kSmoothings))) {
      measurement_.SetSmoothing(kSmoothings[i].smoothing);
    }
  });
  connect(showOnGraph_, &QCheckBox::toggled, this, [this] { UpdateGraph(); });
  connect(showPositions_, &QCheckBox::toggled, this, [this] { UpdateGraph(); });
  connect(target_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i == 2 && targetCurve_.file.Empty()) ChooseTargetFile();
    UpdateControls();
    UpdateGraph();
  });
  for (QDoubleSpinBox* box : {bassShelf_, bassCorner_, tilt_, fitLow_, fitHigh_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { UpdateGraph(); });
  }
  measurement_.SetSmoothing(kSmoothings[kDefaultSmoothing].smoothing);
}

void MeasureWindow::FillDevices() {
  if (s_.demo) {
    output_->addItem(kDemoDevice);
    input_->addItem(kDemoDevice);
    return;
  }
  const auto fill = [](QComboBox* box, const QList<QAudioDevice>& devices,
                       const QAudioDevice& preferred) {
    box->addItem(QStringLiteral("System default"), QVariant::fromValue(QAudioDevice()));
    for (const QAudioDevice& d : devices) {
      QString name = d.description();
      if (d == preferred) name += QStringLiteral(" (default)");
      box->addItem(name, QVariant::fromValue(d));
    }
  };
  fill(output_, QMediaDevices::audioOutputs(), QMediaDevices::defaultAudioOutput());
  fill(input_, QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput());
}

AudioPath* MeasureWindow::ChoosePath(QString& problem) {
  if (pathOverride_ != nullptr) return pathOverride_;
  if (demoPath_) return demoPath_.get();
  auto path = std::make_unique<QtAudioPath>(output_->currentData().value<QAudioDevice>(),
                                            input_->currentData().value<QAudioDevice>());
  problem = path->Problem();
  if (!problem.isEmpty()) return nullptr;
  devicePath_ = std::move(path);
  return devicePath_.get();
}

void MeasureWindow::StartMeasurement() {
  if (measurement_.CurrentState() == RoomMeasurement::State::kMeasuring) return;
  QString problem;
  AudioPath* path = ChoosePath(problem);
  if (path == nullptr) {
    status_->setText(QStringLiteral("The sound devices cannot be used: %1").arg(problem));
    return;
  }
  MeasurementSettings settings;
  settings.levelDbfs = level_->value();
  settings.lengthS = length_->value();
  settings.positions = positions_->value();
  fit_.reset();
  elapsed_.start();
  progressTimer_.start();
  measurement_.Start(*path, settings);
}

void MeasureWindow::StopMeasurement() { measurement_.Stop(); }

void MeasureWindow::MeasureNextPosition() {
  elapsed_.start();
  progressTimer_.start();
  measurement_.MeasureNextPosition();
}

void MeasureWindow::ProgressTick() {
  if (measurement_.CurrentState() != RoomMeasurement::State::kMeasuring) {
    progressTimer_.stop();
    return;
  }
  const double part = elapsed_.elapsed() / 1000.0 / measurement_.CaptureSeconds();
  progress_->setValue(static_cast<int>(std::clamp(part, 0.0, 1.0) * 1000.0));
}

void MeasureWindow::MeasurementChanged() {
  if (measurement_.CurrentState() != RoomMeasurement::State::kMeasuring) {
    progressTimer_.stop();
    progress_->setValue(measurement_.CurrentState() == RoomMeasurement::State::kDone ||
                                measurement_.CurrentState() ==
                                    RoomMeasurement::State::kBetweenPositions
                            ? 1000
                            : 0);
  }
  const double peak = measurement_.PeakDbfs();
  if (peak > -299.0) {
    meter_->setValue(static_cast<int>(std::clamp(peak, double{kMeterFloorDb}, 0.0) * 10.0));
    meterText_->setText(QStringLiteral("Input peak: %1 dBFS, headroom %2 dB")
                            .arg(Fixed(peak, 1), Fixed(std::max(0.0, -peak), 1)));
  } else {
    meter_->setValue(kMeterFloorDb * 10);
    meterText_->setText(QStringLiteral("Input peak: -"));
  }
  status_->setText(StatusText());
  UpdateControls();
  UpdateGraph();
}

QString MeasureWindow::StatusText() const {
  const RoomMeasurement& m = measurement_;
  switch (m.CurrentState()) {
    case RoomMeasurement::State::kIdle:
      return m.Message().empty() ? QStringLiteral("Ready to measure.") : Q(m.Message());
    case RoomMeasurement::State::kMeasuring:
      return m.Positions() > 1 ? QStringLiteral("Measuring position %1 of %2…")
                                     .arg(m.Position())
                                     .arg(m.Positions())
                               : QStringLiteral("Measuring…");
    case RoomMeasurement::State::kBetweenPositions: {
      const std::string prompt = RoomMeasurement::PositionPrompt(m.Position(), m.Positions());
      const QString next = Q(prompt) + QStringLiteral(", then press Next position.");
      return m.Message() == prompt ? next : Q(m.Message()) + QLatin1Char('\n') + next;
    }
    case RoomMeasurement::State::kRefused:
      return Q(m.Message()) + QStringLiteral("\nNothing of this sweep was kept.");
    case RoomMeasurement::State::kDone:
      if (!m.OpenedName().empty()) return QStringLiteral("Opened %1.").arg(Q(m.OpenedName()));
      return m.Positions() > 1
                 ? QStringLiteral("Measured: the average of %1 positions.").arg(m.Positions())
                 : QStringLiteral("Measured.");
  }
  return {};
}

void MeasureWindow::UpdateControls() {
  const auto state = measurement_.CurrentState();
  const bool measuring = state == RoomMeasurement::State::kMeasuring;
  for (QWidget* w :
       std::initializer_list<QWidget*>{output_, input_, level_, length_, positions_,
                                       calibrationChoose_, calibrationClear_, open_, start_}) {
    w->setEnabled(!measuring);
  }
  stop_->setEnabled(measuring);
  next_->setEnabled(state == RoomMeasurement::State::kBetweenPositions ||
                    state == RoomMeasurement::State::kRefused);
  next_->setText(state == RoomMeasurement::State::kRefused ? QStringLiteral("Measure &again")
                                                           : QStringLiteral("&Next position"));
  // The fit and the file wait for every position.
  const bool result = measurement_.HasResult() && state == RoomMeasurement::State::kDone;
  fitButton_->setEnabled(result);
  save_->setEnabled(result);
  smoothing_->setEnabled(measurement_.Resmoothable() || !measurement_.HasResult());
  const bool house = target_->currentIndex() == 1;
  bassShelf_->setEnabled(house);
  bassCorner_->setEnabled(house);
  tilt_->setEnabled(house);
}

FitOptions MeasureWindow::CurrentFitOptions() const {
  const EditorState& st = s_.model.state;
  FitOptions o;
  o.page = st.CurrentPage;
  o.slot = st.CurrentMode;
  o.subPage = st.EffectSubPage;
  o.bands = bands_->value();
  o.lowHz = fitLow_->value();
  o.highHz = fitHigh_->value();
  o.maxBoostDb = maxBoost_->value();
  o.target = targetCurve_;
  switch (target_->currentIndex()) {
    case 1:
      o.target.kind = FitTargetCurve::Kind::kHouse;
      o.target.house = {bassShelf_->value(), bassCorner_->value(), tilt_->value()};
      break;
    case 2:
      o.target.kind = FitTargetCurve::Kind::kFile;
      break;
    default:
      o.target.kind = FitTargetCurve::Kind::kFlat;
      break;
  }
  return o;
}

double MeasureWindow::DisplayOffsetDb() const {
  const FrequencyResponse& avg = measurement_.Average();
  if (avg.Empty()) return 0.0;
  const double low = fitLow_->value(), high = fitHigh_->value();
  double sum = 0.0;
  int count = 0;
  for (std::size_t i = 0; i < avg.hz.size(); ++i) {
    if (avg.hz[i] < low || avg.hz[i] > high) continue;
    sum += avg.db[i];
    ++count;
  }
  return count > 0 ? -sum / count : 0.0;
}

std::vector<OverlayCurve> MeasureWindow::OverlayCurves() const {
  std::vector<OverlayCurve> curves;
  if (!measurement_.HasResult()) return curves;
  const double offset = DisplayOffsetDb();
  const auto shifted = [offset](const std::vector<double>& hz, const std::vector<double>& db,
                                QRgb colour, qreal width, const QString& legend) {
    OverlayCurve c{hz, db, colour, width, legend};
    for (double& v : c.db) v += offset;
    return c;
  };
  const auto& positions = measurement_.PositionResponses();
  if (showPositions_->isChecked() && positions.size() > 1) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      curves.push_back(shifted(positions[i].hz, positions[i].db, kPositionColour, 1.0,
                               i == 0 ? QStringLiteral("Each position") : QString()));
    }
  }
  const FrequencyResponse& avg = measurement_.Average();
  curves.push_back(shifted(
      avg.hz, avg.db, kMeasuredColour, 2.0,
      positions.size() > 1 ? QStringLiteral("Measured (average)") : QStringLiteral("Measured")));
  if (fit_) {
    // The level of the target is free: the target and the prediction are drawn with their mean
    // over the fit range on the 0 dB line, as the measurement is.
    double mean = 0.0;
    for (double v : fit_->predictedDb) mean += v / static_cast<double>(fit_->predictedDb.size());
    const auto levelled = [&](const std::vector<double>& db, QRgb colour, qreal width,
                              const QString& legend) {
      OverlayCurve c{fit_->hz, db, colour, width, legend};
      for (double& v : c.db) v -= mean;
      return c;
    };
    curves.push_back(levelled(fit_->targetDb, kTargetColour, 1.0, QStringLiteral("Target")));
    curves.push_back(levelled(fit_->predictedDb, kPredictedColour, 1.5,
                              QStringLiteral("Predicted after correction")));
  } else {
    // The target before a fit: over the fit range, at the measurement's mean there.
    const FitOptions o = CurrentFitOptions();
    if (o.target.kind != FitTargetCurve::Kind::kFile || !o.target.file.Empty()) {
      const std::vector<double> hz = LogGrid(o.lowHz, std::max(o.highHz, o.lowHz * 1.01), 12);
      std::vector<double> db;
      double mean = 0.0;
      for (double f : hz) {
        db.push_back(o.target.DbAt(f));
        mean += db.back();
      }
      mean /= static_cast<double>(db.size());
      for (double& v : db) v -= mean + offset;
      curves.push_back(shifted(hz, db, kTargetColour, 1.0, QStringLiteral("Target")));
    }
  }
  return curves;
}

void MeasureWindow::UpdateGraph() {
  ResponseGraph* graph = s_.window.Graph();
  if (graph == nullptr) return;
  graph->SetOverlay(showOnGraph_->isChecked() ? OverlayCurves() : std::vector<OverlayCurve>{});
}

void MeasureWindow::FitEqualiser() {
  if (!measurement_.HasResult()) return;
  const FitOptions options = CurrentFitOptions();
  EqualiserFit fit = halvo::FitEqualiser(s_.model, measurement_.Average(), options);
  if (!fit.ok) {
    s_.prompts.Message(Q(fit.error) + QStringLiteral("\nNothing was changed."), PromptIcon::Warning,
                       kFitTitle);
    return;
  }
  const FilterImportPlan plan = PlanFitImport(s_.model, fit);
  if (plan.refused) {
    s_.prompts.Message(Q(plan.refusal) + QStringLiteral("\nNothing was changed."),
                       PromptIcon::Warning, kFitTitle);
    return;
  }
  fit_ = fit;
  UpdateGraph();

  PromptReport report;
  report.title = kFitTitle;
  report.summary =
      QStringLiteral(
          "%1 band(s) fitted over %2-%3 Hz, %4. Deviation from the target (rms, mean "
          "removed): %5 dB before, %6 dB after.")
          .arg(fit.bands.size())
          .arg(Fixed(options.lowHz, 0), Fixed(options.highHz, 0),
               options.maxBoostDb > 0.0
                   ? QStringLiteral("boost up to %1 dB").arg(Fixed(options.maxBoostDb, 1))
                   : QStringLiteral("cuts only"),
               Fixed(fit.rmsBeforeDb, 2), Fixed(fit.rmsAfterDb, 2));
  report.columns = {
      QStringLiteral("Band"), QStringLiteral("Frequency"),        QStringLiteral("Gain"),
      QStringLiteral("Q"),    QStringLiteral("Deviation before"), QStringLiteral("after")};
  std::map<int, std::string> names;
  for (const MappedFilter& m : plan.filters) names[m.address] = m.target;
  for (const FittedBand& b : fit.bands) {
    report.rows.push_back({Q(names[b.address]), Q(FreqIndexToText(b.freqIndex)) + " Hz",
                           Fixed((b.gainCode - kGainCodeZero) / 10.0, 1) + " dB",
                           Q(QIndexToText(b.qIndex)), Fixed(b.rmsBeforeDb, 2) + " dB",
                           Fixed(b.rmsAfterDb, 2) + " dB"});
  }
  if (fit.bands.empty()) report.notes << QStringLiteral("No band lowers the deviation.");
  const int unused = plan.bandCount - static_cast<int>(fit.bands.size());
  if (unused > 0) {
    report.notes << QStringLiteral("%1 other band(s) of the page are set to 0 dB.").arg(unused);
  }
  report.notes << QStringLiteral("Applying is one undo step.");
  report.acceptText = QStringLiteral("Apply");
  if (!s_.prompts.ConfirmReport(report)) return;

  // A full read on connection may select another scene or page while the report is open.
  const EditorState& st = s_.model.state;
  if (st.CurrentPage != options.page || st.CurrentMode != options.slot ||
      st.EffectSubPage != options.subPage) {
    s_.prompts.Message(QStringLiteral("The scene or page changed while the report was open. "
                                      "Nothing was changed: fit again."),
                       PromptIcon::Warning, kFitTitle);
    return;
  }
  s_.window.SetMainEnabled(false);
  ApplyImportByEditRule(s_.window.Edits(), plan);
  s_.window.SetMainEnabled(true);
  s_.window.RefreshPageControls();
  UpdateGraph();
}

QString MeasureWindow::DialogStart() const {
  return lastFolder_.isEmpty() ? s_.folder : lastFolder_;
}

void MeasureWindow::Remember(const QString& chosen) {
  lastFolder_ = QFileInfo(chosen).absolutePath();
}

void MeasureWindow::ShowFileProblem(const QString& caption, const QString& path,
                                    const QString& why) {
  s_.prompts.Message(
      QStringLiteral("%1\n\n%2\nNothing was changed.").arg(QFileInfo(path).fileName(), why),
      PromptIcon::Warning, caption);
}

namespace {

// The whole file, or why not.
bool ReadSmallText(const QString& path, std::string& text, QString& why) {
  QFile file(path);
  if (QFileInfo(path).size() > kResponseFileMaxBytes) {
    why = QStringLiteral(
        "The file is larger than 8 MB; a response file holds text of a few "
        "hundred kilobytes.");
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    why = QStringLiteral("The file cannot be read: %1.").arg(file.errorString());
    return false;
  }
  text = file.readAll().toStdString();
  return true;
}

QString LineError(int line, const std::string& error) {
  return line > 0 ? QStringLiteral("Line %1: %2").arg(line).arg(Q(error)) : Q(error);
}

}  // namespace

void MeasureWindow::OpenMeasurement() {
  const QString path =
      s_.prompts.OpenFileName(QStringLiteral("Open measurement"), DialogStart(), kResponseFilter);
  if (path.isEmpty()) return;
  Remember(path);
  OpenFile(path);
}

bool MeasureWindow::OpenFile(const QString& path) {
  const QString caption = QStringLiteral("Open measurement");
  std::string text;
  QString why;
  if (!ReadSmallText(path, text, why)) {
    ShowFileProblem(caption, path, why);
    return false;
  }
  ResponseTextResult r = ParseResponseText(text);
  if (!r.ok) {
    ShowFileProblem(caption, path, LineError(r.errorLine, r.error));
    return false;
  }
  if (r.response.hz.size() < 2) {
    ShowFileProblem(caption, path, QStringLiteral("The file holds fewer than two frequencies."));
    return false;
  }
  fit_.reset();
  measurement_.Open(std::move(r.response), QFileInfo(path).fileName().toStdString());
  return true;
}

void MeasureWindow::SaveMeasurement() {
  if (!measurement_.HasResult()) return;
  QString path =
      s_.prompts.SaveFileName(QStringLiteral("Save measurement"), DialogStart(), kResponseFilter);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
  Remember(path);
  SaveFile(path);
}

bool MeasureWindow::SaveFile(const QString& path) {
  std::vector<std::string> header = {"Room measurement, Halvo Editor " HALVO_VERSION};
  if (measurement_.OpenedName().empty()) {
    header.push_back("Positions: " + std::to_string(measurement_.PositionResponses().size()) +
                     " (power average), smoothing " +
                     SmoothingName(measurement_.CurrentSmoothing()));
    if (calibration_) {
      header.push_back("Calibrated: " + calibrationName_->text().toStdString());
    }
  } else {
    header.push_back("From " + measurement_.OpenedName());
  }
  header.push_back("Frequency (Hz), magnitude (dB)");
  const std::string text = FormatResponseText(measurement_.Average(), header);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit()) {
    s_.prompts.Message(QStringLiteral("%1\n\nThe file cannot be written: %2.")
                           .arg(QFileInfo(path).fileName(), file.errorString()),
                       PromptIcon::Warning, QStringLiteral("Save measurement"));
    return false;
  }
  return true;
}

void MeasureWindow::ChooseCalibration() {
  const QString path = s_.prompts.OpenFileName(QStringLiteral("Microphone calibration"),
                                               DialogStart(), kResponseFilter);
  if (path.isEmpty()) return;
  Remember(path);
  LoadCalibration(path);
}

bool MeasureWindow::LoadCalibration(const QString& path) {
  const QString caption = QStringLiteral("Microphone calibration");
  std::string text;
  QString why;
  if (!ReadSmallText(path, text, why)) {
    ShowFileProblem(caption, path, why);
    return false;
  }
  CalibrationResult c = ParseCalibration(text);
  if (!c.ok) {
    ShowFileProblem(caption, path, LineError(c.errorLine, c.error));
    return false;
  }
  calibration_ = c.calibration;
  QString name = QFileInfo(path).fileName();
  if (!c.calibration.sensitivity.empty()) {
    name += QStringLiteral(" (%1)").arg(Q(c.calibration.sensitivity));
  }
  calibrationName_->setText(name);
  measurement_.SetCalibration(&*calibration_);
  return true;
}

void MeasureWindow::ChooseTargetFile() {
  const QString path =
      s_.prompts.OpenFileName(QStringLiteral("Target curve"), DialogStart(), kResponseFilter);
  if (path.isEmpty()) {
    if (targetCurve_.file.Empty()) target_->setCurrentIndex(0);
    return;
  }
  Remember(path);
  if (!LoadTargetFile(path) && targetCurve_.file.Empty()) target_->setCurrentIndex(0);
}

bool MeasureWindow::LoadTargetFile(const QString& path) {
  const QString caption = QStringLiteral("Target curve");
  std::string text;
  QString why;
  if (!ReadSmallText(path, text, why)) {
    ShowFileProblem(caption, path, why);
    return false;
  }
  ResponseTextResult r = ParseResponseText(text);
  if (!r.ok) {
    ShowFileProblem(caption, path, LineError(r.errorLine, r.error));
    return false;
  }
  targetCurve_.file = std::move(r.response);
  targetName_->setText(QFileInfo(path).fileName());
  if (target_->currentIndex() != 2) target_->setCurrentIndex(2);
  UpdateGraph();
  return true;
}

void MeasureWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MeasureWindow::closeEvent(QCloseEvent* event) {
  // Closing only hides the window; a sweep that plays stops, the curves stay on the graph.
  measurement_.Stop();
  event->accept();
}

void MeasureWindowHost::ShowMeasure() {
  if (window_ == nullptr) window_ = new MeasureWindow(services_, &services_.window);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace halvo
