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
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/translated_text.h"
#include "editor/frm_eq.h"
#include "editor/text_file.h"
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
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "1/1 octave"), {Smoothing::Kind::kOctave, 1}},
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "1/3 octave"), {Smoothing::Kind::kOctave, 3}},
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "1/6 octave"), {Smoothing::Kind::kOctave, 6}},
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "1/12 octave"), {Smoothing::Kind::kOctave, 12}},
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "1/24 octave"), {Smoothing::Kind::kOctave, 24}},
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "1/48 octave"), {Smoothing::Kind::kOctave, 48}},
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "Variable"), {Smoothing::Kind::kVariable, 6}},
    {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "None"), {Smoothing::Kind::kNone, 6}},
};
constexpr int kDefaultSmoothing = 2;
const char* const kTargetChoices[] = {QT_TRANSLATE_NOOP("halvo::MeasureWindow", "Flat"),
                                      QT_TRANSLATE_NOOP("halvo::MeasureWindow", "House curve"),
                                      QT_TRANSLATE_NOOP("halvo::MeasureWindow", "From file")};
constexpr const char* kNoFile = QT_TRANSLATE_NOOP("halvo::MeasureWindow", "none");
constexpr const char* kCutOnly = QT_TRANSLATE_NOOP("halvo::MeasureWindow", "0 dB (cut only)");

// A caption said again in the language shown after every switch.
template <class W>
W* Tagged(W* widget, const char* source) {
  return SetTranslatedText(widget, "halvo::MeasureWindow", source);
}

// A form row's label, its mnemonic leading to the field.
QLabel* RowLabel(const char* source, QWidget* field) {
  auto* label = Tagged(new QLabel, source);
  label->setBuddy(field);
  return label;
}
QLabel* RowLabel(const char* source, QLayout*) { return Tagged(new QLabel, source); }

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
  setWindowTitle(tr(qUtf8Printable(kTitle)));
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

  auto* sound = Tagged(new QGroupBox, QT_TR_NOOP("Sweep"));
  auto* form = new QFormLayout(sound);
  output_ = new QComboBox;
  input_ = new QComboBox;
  form->addRow(RowLabel(QT_TR_NOOP("&Output:"), output_), output_);
  form->addRow(RowLabel(QT_TR_NOOP("&Input:"), input_), input_);
  level_ = DoubleBox(-60.0, 0.0, -12.0, 1, QStringLiteral(" dBFS"));
  form->addRow(RowLabel(QT_TR_NOOP("&Level:"), level_), level_);
  meter_ = new QProgressBar;
  meter_->setRange(kMeterFloorDb * 10, 0);
  meter_->setValue(kMeterFloorDb * 10);
  meter_->setTextVisible(false);
  meter_->setMaximumHeight(12);
  meterText_ = new QLabel(tr("Input peak: -"));
  auto* meterBox = new QVBoxLayout;
  meterBox->addWidget(meter_);
  meterBox->addWidget(meterText_);
  form->addRow(RowLabel(QT_TR_NOOP("Input meter:"), meterBox), meterBox);
  length_ = DoubleBox(1.0, 30.0, 5.0, 1, QStringLiteral(" s"));
  form->addRow(RowLabel(QT_TR_NOOP("Sweep l&ength:"), length_), length_);
  positions_ = new QSpinBox;
  positions_->setRange(1, kMaxPositions);
  form->addRow(RowLabel(QT_TR_NOOP("&Positions:"), positions_), positions_);
  calibrationName_ = new QLineEdit(tr(kNoFile));
  calibrationName_->setReadOnly(true);
  calibrationName_->setFocusPolicy(Qt::ClickFocus);
  calibrationChoose_ = Tagged(new QPushButton, QT_TR_NOOP("&Calibration…"));
  calibrationClear_ = Tagged(new QPushButton, QT_TR_NOOP("No calibration"));
  auto* cal = new QHBoxLayout;
  cal->addWidget(calibrationName_, 1);
  cal->addWidget(calibrationChoose_);
  cal->addWidget(calibrationClear_);
  form->addRow(RowLabel(QT_TR_NOOP("Microphone:"), cal), cal);
  root->addWidget(sound);

  auto* run = new QHBoxLayout;
  start_ = Tagged(new QPushButton, QT_TR_NOOP("&Start"));
  stop_ = Tagged(new QPushButton, QT_TR_NOOP("S&top"));
  next_ = Tagged(new QPushButton, QT_TR_NOOP("&Next position"));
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

  auto* graph = Tagged(new QGroupBox, QT_TR_NOOP("Graph"));
  auto* graphRow = new QHBoxLayout(graph);
  showOnGraph_ = Tagged(new QCheckBox, QT_TR_NOOP("Show on &graph"));
  showOnGraph_->setChecked(true);
  showPositions_ = Tagged(new QCheckBox, QT_TR_NOOP("Each posi&tion"));
  showPositions_->setChecked(true);
  smoothing_ = new QComboBox;
  for (const SmoothingChoice& c : kSmoothings) smoothing_->addItem(tr(c.text));
  smoothing_->setCurrentIndex(kDefaultSmoothing);
  auto* smoothingLabel = Tagged(new QLabel, QT_TR_NOOP("S&moothing:"));
  smoothingLabel->setBuddy(smoothing_);
  graphRow->addWidget(showOnGraph_);
  graphRow->addWidget(showPositions_);
  graphRow->addStretch(1);
  graphRow->addWidget(smoothingLabel);
  graphRow->addWidget(smoothing_);
  root->addWidget(graph);

  auto* fit = Tagged(new QGroupBox, QT_TR_NOOP("Correction"));
  auto* fitForm = new QFormLayout(fit);
  target_ = new QComboBox;
  for (const char* choice : kTargetChoices) target_->addItem(tr(choice));
  fitForm->addRow(RowLabel(QT_TR_NOOP("T&arget:"), target_), target_);
  bassShelf_ = DoubleBox(-6.0, 12.0, HouseCurve{}.bassShelfDb, 1, QStringLiteral(" dB"));
  bassCorner_ = DoubleBox(40.0, 400.0, HouseCurve{}.bassCornerHz, 0, QStringLiteral(" Hz"));
  tilt_ = DoubleBox(-3.0, 1.0, HouseCurve{}.trebleTiltDbPerOctave, 2, QStringLiteral(" dB/oct"));
  auto* house = new QHBoxLayout;
  house->addWidget(Tagged(new QLabel, QT_TR_NOOP("bass")));
  house->addWidget(bassShelf_);
  house->addWidget(Tagged(new QLabel, QT_TR_NOOP("below")));
  house->addWidget(bassCorner_);
  house->addWidget(Tagged(new QLabel, QT_TR_NOOP("treble")));
  house->addWidget(tilt_);
  fitForm->addRow(RowLabel(QT_TR_NOOP("House curve:"), house), house);
  targetName_ = new QLineEdit(tr(kNoFile));
  targetName_->setReadOnly(true);
  targetName_->setFocusPolicy(Qt::ClickFocus);
  auto* targetFile = Tagged(new QPushButton, QT_TR_NOOP("Target &file…"));
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(targetName_, 1);
  fileRow->addWidget(targetFile);
  fitForm->addRow(RowLabel(QT_TR_NOOP("Target file:"), fileRow), fileRow);
  bands_ = new QSpinBox;
  bands_->setRange(1, 16);
  bands_->setValue(FitOptions{}.bands);
  fitForm->addRow(RowLabel(QT_TR_NOOP("&Bands:"), bands_), bands_);
  fitLow_ = DoubleBox(20.0, 20000.0, FitOptions{}.lowHz, 0, QStringLiteral(" Hz"));
  fitHigh_ = DoubleBox(30.0, 20000.0, FitOptions{}.highHz, 0, QStringLiteral(" Hz"));
  auto* range = new QHBoxLayout;
  range->addWidget(fitLow_);
  range->addWidget(Tagged(new QLabel, QT_TR_NOOP("to")));
  range->addWidget(fitHigh_);
  range->addStretch(1);
  auto* rangeLabel = Tagged(new QLabel, QT_TR_NOOP("&Range:"));
  rangeLabel->setBuddy(fitLow_);
  fitForm->addRow(rangeLabel, range);
  maxBoost_ = DoubleBox(0.0, 12.0, 0.0, 1, QStringLiteral(" dB"));
  maxBoost_->setSpecialValueText(tr(kCutOnly));
  fitForm->addRow(RowLabel(QT_TR_NOOP("Ma&x boost:"), maxBoost_), maxBoost_);
  root->addWidget(fit);

  auto* files = new QHBoxLayout;
  fitButton_ = Tagged(new QPushButton, QT_TR_NOOP("&Fit equaliser…"));
  open_ = Tagged(new QPushButton, QT_TR_NOOP("&Open…"));
  save_ = Tagged(new QPushButton, QT_TR_NOOP("Sa&ve…"));
  auto* close = Tagged(new QPushButton, QT_TR_NOOP("Close"));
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
    calibrationName_->setText(tr(kNoFile));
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

void MeasureWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr(qUtf8Printable(kTitle)));
    RetranslateTexts(this);
    for (int i = 0; i < smoothing_->count(); ++i)
      smoothing_->setItemText(i, tr(kSmoothings[i].text));
    for (int i = 0; i < target_->count(); ++i) target_->setItemText(i, tr(kTargetChoices[i]));
    maxBoost_->setSpecialValueText(tr(kCutOnly));
    if (!calibration_) calibrationName_->setText(tr(kNoFile));
    if (targetCurve_.file.Empty()) targetName_->setText(tr(kNoFile));
    if (s_.demo) {
      output_->setItemText(0, tr(qUtf8Printable(kDemoDevice)));
      input_->setItemText(0, tr(qUtf8Printable(kDemoDevice)));
    } else {
      const auto retranslate = [](QComboBox* box, const QAudioDevice& preferred) {
        for (int i = 0; i < box->count(); ++i) {
          box->setItemText(i, DeviceText(box->itemData(i).value<QAudioDevice>(), preferred));
        }
      };
      retranslate(output_, QMediaDevices::defaultAudioOutput());
      retranslate(input_, QMediaDevices::defaultAudioInput());
    }
    // The meter, the status, the buttons and the graph's legends.
    MeasurementChanged();
  }
  QWidget::changeEvent(event);
}

void MeasureWindow::FillDevices() {
  if (s_.demo) {
    output_->addItem(tr(qUtf8Printable(kDemoDevice)));
    input_->addItem(tr(qUtf8Printable(kDemoDevice)));
    return;
  }
  const auto fill = [](QComboBox* box, const QList<QAudioDevice>& devices,
                       const QAudioDevice& preferred) {
    box->addItem(DeviceText(QAudioDevice(), preferred), QVariant::fromValue(QAudioDevice()));
    for (const QAudioDevice& d : devices) {
      box->addItem(DeviceText(d, preferred), QVariant::fromValue(d));
    }
  };
  fill(output_, QMediaDevices::audioOutputs(), QMediaDevices::defaultAudioOutput());
  fill(input_, QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput());
}

QString MeasureWindow::DeviceText(const QAudioDevice& device, const QAudioDevice& preferred) {
  if (device.isNull()) return tr("System default");
  QString name = device.description();
  if (device == preferred) name += tr(" (default)");
  return name;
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
    status_->setText(tr("The sound devices cannot be used: %1").arg(problem));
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
    meterText_->setText(tr("Input peak: %1 dBFS, headroom %2 dB")
                            .arg(Fixed(peak, 1), Fixed(std::max(0.0, -peak), 1)));
  } else {
    meter_->setValue(kMeterFloorDb * 10);
    meterText_->setText(tr("Input peak: -"));
  }
  status_->setText(StatusText());
  UpdateControls();
  UpdateGraph();
}

QString MeasureWindow::StatusText() const {
  const RoomMeasurement& m = measurement_;
  switch (m.CurrentState()) {
    case RoomMeasurement::State::kIdle:
      return m.Message().empty() ? tr("Ready to measure.") : Q(m.Message());
    case RoomMeasurement::State::kMeasuring:
      return m.Positions() > 1
                 ? tr("Measuring position %1 of %2…").arg(m.Position()).arg(m.Positions())
                 : tr("Measuring…");
    case RoomMeasurement::State::kBetweenPositions: {
      const std::string prompt = RoomMeasurement::PositionPrompt(m.Position(), m.Positions());
      const QString next = Q(prompt) + tr(", then press Next position.");
      return m.Message() == prompt ? next : Q(m.Message()) + QLatin1Char('\n') + next;
    }
    case RoomMeasurement::State::kRefused:
      return Q(m.Message()) + tr("\nNothing of this sweep was kept.");
    case RoomMeasurement::State::kDone:
      if (!m.OpenedName().empty()) return tr("Opened %1.").arg(Q(m.OpenedName()));
      return m.Positions() > 1 ? tr("Measured: the average of %1 positions.").arg(m.Positions())
                               : tr("Measured.");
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
  next_->setText(state == RoomMeasurement::State::kRefused ? tr("Measure &again")
                                                           : tr("&Next position"));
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
                               i == 0 ? tr("Each position") : QString()));
    }
  }
  const FrequencyResponse& avg = measurement_.Average();
  curves.push_back(shifted(avg.hz, avg.db, kMeasuredColour, 2.0,
                           positions.size() > 1 ? tr("Measured (average)") : tr("Measured")));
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
    curves.push_back(levelled(fit_->targetDb, kTargetColour, 1.0, tr("Target")));
    curves.push_back(
        levelled(fit_->predictedDb, kPredictedColour, 1.5, tr("Predicted after correction")));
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
      curves.push_back(shifted(hz, db, kTargetColour, 1.0, tr("Target")));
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
    s_.prompts.Message(Q(fit.error) + tr("\nNothing was changed."), PromptIcon::Warning,
                       tr(qUtf8Printable(kFitTitle)));
    return;
  }
  const FilterImportPlan plan = PlanFitImport(s_.model, fit);
  if (plan.refused) {
    s_.prompts.Message(Q(plan.refusal) + tr("\nNothing was changed."), PromptIcon::Warning,
                       tr(qUtf8Printable(kFitTitle)));
    return;
  }
  fit_ = fit;
  UpdateGraph();

  PromptReport report;
  report.title = tr(qUtf8Printable(kFitTitle));
  report.summary =
      tr("%1 band(s) fitted over %2-%3 Hz, %4. Deviation from the target (rms, mean "
         "removed): %5 dB before, %6 dB after.")
          .arg(fit.bands.size())
          .arg(Fixed(options.lowHz, 0), Fixed(options.highHz, 0),
               options.maxBoostDb > 0.0 ? tr("boost up to %1 dB").arg(Fixed(options.maxBoostDb, 1))
                                        : tr("cuts only"),
               Fixed(fit.rmsBeforeDb, 2), Fixed(fit.rmsAfterDb, 2));
  report.columns = {tr("Band"), tr("Frequency"),        tr("Gain"),
                    tr("Q"),    tr("Deviation before"), tr("after")};
  std::map<int, std::string> names;
  for (const MappedFilter& m : plan.filters) names[m.address] = m.target;
  for (const FittedBand& b : fit.bands) {
    report.rows.push_back({Q(names[b.address]), Q(FreqIndexToText(b.freqIndex)) + " Hz",
                           Fixed((b.gainCode - kGainCodeZero) / 10.0, 1) + " dB",
                           Q(QIndexToText(b.qIndex)), Fixed(b.rmsBeforeDb, 2) + " dB",
                           Fixed(b.rmsAfterDb, 2) + " dB"});
  }
  if (fit.bands.empty()) report.notes << tr("No band lowers the deviation.");
  const int unused = plan.bandCount - static_cast<int>(fit.bands.size());
  if (unused > 0) {
    report.notes << tr("%1 other band(s) of the page are set to 0 dB.").arg(unused);
  }
  report.notes << tr("Applying is one undo step.");
  report.acceptText = tr("Apply");
  if (!s_.prompts.ConfirmReport(report)) return;

  // A full read on connection may select another scene or page while the report is open.
  const EditorState& st = s_.model.state;
  if (st.CurrentPage != options.page || st.CurrentMode != options.slot ||
      st.EffectSubPage != options.subPage) {
    s_.prompts.Message(QStringLiteral("The scene or page changed while the report was open. "
                                      "Nothing was changed: fit again."),
                       PromptIcon::Warning, tr(qUtf8Printable(kFitTitle)));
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
  s_.prompts.Message(tr("%1\n\n%2\nNothing was changed.").arg(QFileInfo(path).fileName(), why),
                     PromptIcon::Warning, caption);
}

namespace {

// The whole file, or why not.
bool ReadSmallText(const QString& path, std::string& text, QString& why) {
  QFile file(path);
  if (QFileInfo(path).size() > kResponseFileMaxBytes) {
    why = MeasureWindow::tr(
        "The file is larger than 8 MB; a response file holds text of a few "
        "hundred kilobytes.");
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    why = MeasureWindow::tr("The file cannot be read: %1.").arg(file.errorString());
    return false;
  }
  text = file.readAll().toStdString();
  return true;
}

QString LineError(int line, const std::string& error) {
  return line > 0 ? MeasureWindow::tr("Line %1: %2").arg(line).arg(Q(error)) : Q(error);
}

}  // namespace

void MeasureWindow::OpenMeasurement() {
  const QString path = s_.prompts.OpenFileName(tr("Open measurement"), DialogStart(),
                                               tr(qUtf8Printable(kResponseFilter)));
  if (path.isEmpty()) return;
  Remember(path);
  OpenFile(path);
}

bool MeasureWindow::OpenFile(const QString& path) {
  const QString caption = tr("Open measurement");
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
    ShowFileProblem(caption, path, tr("The file holds fewer than two frequencies."));
    return false;
  }
  fit_.reset();
  measurement_.Open(std::move(r.response), QFileInfo(path).fileName().toStdString());
  return true;
}

void MeasureWindow::SaveMeasurement() {
  if (!measurement_.HasResult()) return;
  QString path = s_.prompts.SaveFileName(tr("Save measurement"), DialogStart(),
                                         tr(qUtf8Printable(kResponseFilter)));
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
  return SaveTextFile(path, text, s_.prompts, tr("Save measurement"));
}

void MeasureWindow::ChooseCalibration() {
  const QString path = s_.prompts.OpenFileName(tr("Microphone calibration"), DialogStart(),
                                               tr(qUtf8Printable(kResponseFilter)));
  if (path.isEmpty()) return;
  Remember(path);
  LoadCalibration(path);
}

bool MeasureWindow::LoadCalibration(const QString& path) {
  const QString caption = tr("Microphone calibration");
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
  const QString path = s_.prompts.OpenFileName(tr("Target curve"), DialogStart(),
                                               tr(qUtf8Printable(kResponseFilter)));
  if (path.isEmpty()) {
    if (targetCurve_.file.Empty()) target_->setCurrentIndex(0);
    return;
  }
  Remember(path);
  if (!LoadTargetFile(path) && targetCurve_.file.Empty()) target_->setCurrentIndex(0);
}

bool MeasureWindow::LoadTargetFile(const QString& path) {
  const QString caption = tr("Target curve");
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
