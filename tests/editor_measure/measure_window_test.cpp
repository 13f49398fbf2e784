// Device -> "Measure…" in the demonstration: the window measures the simulated room behind the
// music page's equaliser, driven with the mouse and the keyboard as a person drives it.

#include "editor/measure_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <iostream>
#include <set>
#include <utility>

#include "controls/mbtnflag.h"
#include "editor_world.h"
#include "params/undo_history.h"
#include "response/graph_widget.h"

namespace halvo {
namespace {

class MeasureWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w_.window().Loaded());
    w_.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w_.window()));
    ASSERT_EQ(w_.model().state.CurrentPage, PageMusic);
  }
  void TearDown() override {
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton) << "a test left a button held";
  }

  // Device -> "Measure…" with the mouse.
  MeasureWindow& OpenFromMenu() {
    QMenuBar* bar = w_.window().menuBar();
    QAction* deviceMenu = nullptr;
    for (QAction* a : bar->actions()) {
      if (a->text() == QLatin1String("Device")) deviceMenu = a;
    }
    EXPECT_NE(deviceMenu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(deviceMenu).center());
    QMenu* menu = deviceMenu->menu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    QAction* item = w_.window().MenuAction(QStringLiteral("cmdMeasure"));
    EXPECT_NE(item, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    MeasureWindow* m = w_.session.Measure().Window();
    EXPECT_NE(m, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
    // Short sweeps keep the test quick; the analysis is the same.
    TypeInto(m->LengthBox(), QStringLiteral("2"));
    EXPECT_EQ(m->LengthBox()->value(), 2.0);
    return *m;
  }

  // Clicks into the box, selects its text and types the value, as a person does.
  static void TypeInto(QAbstractSpinBox* box, const QString& text) {
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }

  static void Click(QAbstractButton* button) {
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }

  const std::vector<OverlayCurve>& Overlay() { return w_.window().Graph()->Renderer().Overlay(); }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = w_.folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  test::EditorWorld w_;
};

TEST_F(MeasureWindowTest, ThreePositionsFitApplyAndMeasureAgain) {
  ASSERT_TRUE(w_.GoOnline());
  MeasureWindow& m = OpenFromMenu();
  TypeInto(m.PositionsBox(), QStringLiteral("3"));
  // Fine smoothing, so the second measurement can be held to the prediction.
  m.SmoothingBox()->setFocus();
  QTest::keyClick(m.SmoothingBox(), Qt::Key_Down);
  QTest::keyClick(m.SmoothingBox(), Qt::Key_Down);
  ASSERT_EQ(m.SmoothingBox()->currentText(), QStringLiteral("1/24 octave"));
  ASSERT_EQ(m.PositionsBox()->value(), 3);
  EXPECT_EQ(m.Status()->text(), QStringLiteral("Ready to measure."));

  Click(m.StartButton());
  EXPECT_EQ(m.Status()->text(),
            QStringLiteral("Place the microphone at position 2 of 3, then press Next position."));
  EXPECT_TRUE(m.NextButton()->isEnabled());
  EXPECT_FALSE(m.FitButton()->isEnabled()) << "the fit waits for every position";
  EXPECT_LT(m.Measurement().PeakDbfs(), -6.0);
  EXPECT_GT(m.Measurement().PeakDbfs(), -40.0);
  Click(m.NextButton());
  EXPECT_EQ(m.Status()->text(),
            QStringLiteral("Place the microphone at position 3 of 3, then press Next position."));
  Click(m.NextButton());
  EXPECT_EQ(m.Status()->text(), QStringLiteral("Measured: the average of 3 positions."));
  EXPECT_FALSE(m.NextButton()->isEnabled());
  ASSERT_EQ(m.Measurement().PositionResponses().size(), 3u);

  // The graph: three faint positions, the average and the flat target, with a legend.
  std::vector<QString> legend;
  for (const OverlayCurve& c : Overlay()) {
    if (!c.legend.isEmpty()) legend.push_back(c.legend);
  }
  EXPECT_EQ(Overlay().size(), 5u);
  EXPECT_EQ(legend,
            (std::vector<QString>{QStringLiteral("Each position"),
                                  QStringLiteral("Measured (average)"), QStringLiteral("Target")}));
  EXPECT_FALSE(w_.window().Graph()->Renderer().LegendRect().isEmpty());
  // Drawn with its mean over the fit range (20-300 Hz) on the graph's 0 dB line.
  const OverlayCurve& average = Overlay()[3];
  double mean = 0.0;
  int count = 0;
  for (double f : average.hz) {
    if (f < 20.0 || f > 300.0) continue;
    mean += OverlayDbAt(average, f);
    ++count;
  }
  EXPECT_NEAR(mean / count, 0.0, 1e-9);

  // Fit and apply: one report, answered Apply.
  const std::vector<float> curveBefore(w_.window().Curves().TotalResponse().begin(),
                                       w_.window().Curves().TotalResponse().end());
  w_.prompts.answers.push_back(true);
  Click(m.FitButton());
  ASSERT_EQ(w_.prompts.shown.size(), 1u) << w_.prompts.Texts().join('\n').toStdString();
  EXPECT_EQ(w_.prompts.shown[0].title, QStringLiteral("Fit equaliser"));
  EXPECT_TRUE(w_.prompts.shown[0].text.contains(QStringLiteral("Deviation from the target")));
  ASSERT_TRUE(m.LastFit().has_value());
  const EqualiserFit fit = *m.LastFit();  // a new measurement lets go of it
  EXPECT_LE(fit.rmsAfterDb, 0.3 * fit.rmsBeforeDb);
  EXPECT_FALSE(w_.RequestsOf(DeviceCommand::WriteParameter).empty()) << "sent while online";
  EXPECT_TRUE(w_.session.Undo().CanUndo());

  // The page's curve is the fit's equaliser, and the graph shows the fit's prediction.
  const std::vector<float> now = w_.window().Curves().EvaluateTotal(fit.hz);
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    ASSERT_NEAR(now[j], fit.equaliserDb[j], 0.05) << fit.hz[j] << " Hz";
  }
  const OverlayCurve& predicted = Overlay().back();
  EXPECT_EQ(predicted.legend, QStringLiteral("Predicted after correction"));
  // Drawn as the fit predicts it, levelled to the graph's 0 dB line like the measurement.
  double level = 0.0;
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    level += (OverlayDbAt(predicted, fit.hz[j]) - fit.predictedDb[j]) / fit.hz.size();
  }
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    ASSERT_NEAR(OverlayDbAt(predicted, fit.hz[j]), fit.predictedDb[j] + level, 1e-6);
  }
  double predictedMean = 0.0;
  for (double f : fit.hz) predictedMean += OverlayDbAt(predicted, f) / fit.hz.size();
  EXPECT_NEAR(predictedMean, 0.0, 1e-6);

  // Measured again through the corrected page: the prediction came true.
  TypeInto(m.PositionsBox(), QStringLiteral("1"));
  Click(m.StartButton());
  ASSERT_EQ(m.Measurement().CurrentState(), RoomMeasurement::State::kDone);
  std::vector<double> after, difference;
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    after.push_back(m.Measurement().Average().DbAt(fit.hz[j]));
    difference.push_back(after.back() - fit.predictedDb[j]);
  }
  std::cout << "20-300 Hz through the window: room " << fit.rmsBeforeDb << " dB rms, fit "
            << fit.rmsAfterDb << " dB rms, measured after applying " << FlatnessRms(after)
            << " dB rms\n";
  EXPECT_LE(FlatnessRms(after), 0.3 * fit.rmsBeforeDb);
  mean = 0.0;
  for (double d : difference) mean += d / static_cast<double>(difference.size());
  for (std::size_t j = 0; j < difference.size(); ++j) {
    EXPECT_NEAR(difference[j], mean, 0.5) << fit.hz[j] << " Hz";
  }

  // One undo step takes the whole fit back.
  MBtnFlag* undo = w_.window().Button(QStringLiteral("cmdUndo"));
  ASSERT_NE(undo, nullptr);
  QTest::mouseClick(undo, Qt::LeftButton, {}, undo->rect().center());
  const auto restored = w_.window().Curves().TotalResponse();
  ASSERT_EQ(restored.size(), curveBefore.size());
  for (std::size_t j = 0; j < restored.size(); ++j) ASSERT_NEAR(restored[j], curveBefore[j], 1e-4);
}

TEST_F(MeasureWindowTest, DeclinedFitChangesNothing) {
  MeasureWindow& m = OpenFromMenu();
  Click(m.StartButton());
  const std::vector<float> before(w_.window().Curves().TotalResponse().begin(),
                                  w_.window().Curves().TotalResponse().end());
  w_.prompts.answers.push_back(false);
  Click(m.FitButton());
  EXPECT_EQ(w_.prompts.shown.size(), 1u);
  EXPECT_FALSE(w_.session.Undo().CanUndo());
  const auto after = w_.window().Curves().TotalResponse();
  EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin(), before.end()));
}

struct RefusalCase {
  const char* name;
  double inputGainDb;
  double latencyS;
  const char* message;
};

TEST_F(MeasureWindowTest, RefusedCapturesSayWhyInTheWindowAndDrawNothing) {
  const RefusalCase cases[] = {
      {"clipped", 30.0, 0.12, "The input is clipped"},
      {"40 dB too quiet", -40.0, 0.12, "The level is too low"},
      {"silent", -300.0, 0.12, "No signal was recorded"},
      {"short", 0.0, 2.5, "The capture is shorter than the sweep"},
  };
  MeasureWindow& m = OpenFromMenu();
  ASSERT_NE(m.DemoPath(), nullptr);
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    m.DemoPath()->Options().inputGainDb = c.inputGainDb;
    m.DemoPath()->Options().latencyS = c.latencyS;
    Click(m.StartButton());
    EXPECT_EQ(m.Measurement().CurrentState(), RoomMeasurement::State::kRefused);
    EXPECT_TRUE(m.Status()->text().startsWith(QLatin1String(c.message)))
        << m.Status()->text().toStdString();
    EXPECT_TRUE(m.Status()->text().endsWith(QStringLiteral("Nothing of this sweep was kept.")));
    EXPECT_TRUE(Overlay().empty());
    EXPECT_FALSE(m.SaveButton()->isEnabled());
    EXPECT_FALSE(m.FitButton()->isEnabled());
    EXPECT_EQ(m.NextButton()->text(), QStringLiteral("Measure &again"));
    EXPECT_TRUE(w_.prompts.shown.empty()) << "no message box while measuring";
  }
  // Put right, the same position is measured again.
  m.DemoPath()->Options().inputGainDb = 0.0;
  m.DemoPath()->Options().latencyS = 0.12;
  Click(m.NextButton());
  EXPECT_EQ(m.Measurement().CurrentState(), RoomMeasurement::State::kDone);
  EXPECT_FALSE(Overlay().empty());
}

TEST_F(MeasureWindowTest, SmoothingToggleCalibrationSaveAndOpen) {
  MeasureWindow& m = OpenFromMenu();
  Click(m.StartButton());
  const FrequencyResponse sixth = m.Measurement().Average();

  // Smoothing chosen with the keyboard: 1/48 octave shows the room's detail.
  m.SmoothingBox()->setFocus();
  QTest::keyClick(m.SmoothingBox(), Qt::Key_End);
  QTest::keyClick(m.SmoothingBox(), Qt::Key_Up);
  QTest::keyClick(m.SmoothingBox(), Qt::Key_Up);
  EXPECT_EQ(m.SmoothingBox()->currentText(), QStringLiteral("1/48 octave"));
  double largest = 0.0;
  for (std::size_t i = 0; i < sixth.hz.size(); ++i) {
    largest = std::max(largest, std::abs(m.Measurement().Average().db[i] - sixth.db[i]));
  }
  EXPECT_GT(largest, 1.0);

  // The toggle takes the curves off the graph and back.
  Click(m.ShowOnGraphBox());
  EXPECT_TRUE(Overlay().empty());
  Click(m.ShowOnGraphBox());
  EXPECT_FALSE(Overlay().empty());

  // A calibration of +3 dB at 1 kHz lowers the measured 1 kHz by 3 dB.
  const double at1k = m.Measurement().Average().DbAt(1000.0);
  w_.prompts.fileNames.push_back(
      WriteFile(QStringLiteral("mic.txt"),
                "\"Sens Factor =-1.5dB, SERNO: 7012\"\n* flat\n20 3.0\n20000 3.0\n"));
  Click(m.CalibrationButton());
  EXPECT_NEAR(m.Measurement().Average().DbAt(1000.0), at1k - 3.0, 1e-9);
  EXPECT_TRUE(w_.prompts.shown.empty()) << w_.prompts.Texts().join('\n').toStdString();

  // Saved and opened again: the same curve.
  const QString saved = w_.folder.filePath(QStringLiteral("room"));
  w_.prompts.fileNames.push_back(saved);
  Click(m.SaveButton());
  ASSERT_TRUE(QFile::exists(saved + QStringLiteral(".txt")));
  const FrequencyResponse measured = m.Measurement().Average();
  w_.prompts.fileNames.push_back(saved + QStringLiteral(".txt"));
  Click(m.OpenButton());
  ASSERT_EQ(m.Measurement().Average().hz.size(), measured.hz.size());
  for (std::size_t i = 0; i < measured.hz.size(); i += 16) {
    EXPECT_NEAR(m.Measurement().Average().db[i], measured.db[i], 0.01);
  }
  EXPECT_EQ(m.Status()->text(), QStringLiteral("Opened room.txt."));

  // A file that cannot be read says where, and the measurement shown stays.
  w_.prompts.fileNames.push_back(
      WriteFile(QStringLiteral("bad.txt"), "* header\n100 -3\n200\n300 -1\n"));
  Click(m.OpenButton());
  ASSERT_EQ(w_.prompts.shown.size(), 1u);
  EXPECT_TRUE(w_.prompts.shown[0].text.startsWith(QStringLiteral("bad.txt\n\nLine 3")))
      << w_.prompts.shown[0].text.toStdString();
  EXPECT_TRUE(w_.prompts.shown[0].text.endsWith(QStringLiteral("Nothing was changed.")));
  EXPECT_EQ(m.Status()->text(), QStringLiteral("Opened room.txt."));
  EXPECT_EQ(m.Measurement().Average().hz.size(), measured.hz.size());
}

// A sweep that plays until it is stopped, as the sound devices' path does.
class PlayingPath : public AudioPath {
 public:
  int Rate() const override { return 48000; }
  void Start(std::vector<float>, std::size_t, LevelCallback level, DoneCallback done) override {
    done_ = std::move(done);
    level(-21.0);
  }
  void Stop() override {
    AudioRun run;
    run.stopped = true;
    if (done_) std::exchange(done_, nullptr)(std::move(run));
  }

 private:
  DoneCallback done_;
};

TEST_F(MeasureWindowTest, StopEndsTheSweepAndDrawsNothing) {
  MeasureWindow& m = OpenFromMenu();
  PlayingPath playing;
  m.SetAudioPath(&playing);
  Click(m.StartButton());
  EXPECT_EQ(m.Status()->text(), QStringLiteral("Measuring…"));
  EXPECT_TRUE(m.ProgressTimer().isActive());
  EXPECT_FALSE(m.StartButton()->isEnabled());
  EXPECT_FALSE(m.PositionsBox()->isEnabled());
  EXPECT_EQ(m.Meter()->value(), -210);
  Click(m.StopButton());
  EXPECT_EQ(m.Status()->text(), QStringLiteral("Stopped: position 1 was not measured."));
  EXPECT_FALSE(m.ProgressTimer().isActive());
  EXPECT_TRUE(m.StartButton()->isEnabled());
  EXPECT_FALSE(m.StopButton()->isEnabled());
  EXPECT_TRUE(Overlay().empty());
  EXPECT_TRUE(w_.prompts.shown.empty());
}

TEST_F(MeasureWindowTest, TabReachesEveryControl) {
  MeasureWindow& m = OpenFromMenu();
  Click(m.StartButton());
  std::set<QWidget*> wanted;
  for (QWidget* w : m.findChildren<QWidget*>()) {
    if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && w->isVisible() &&
        qobject_cast<QLineEdit*>(w) == nullptr) {
      wanted.insert(w);
    }
  }
  ASSERT_TRUE(wanted.count(m.FitButton()));
  m.StartButton()->setFocus();
  std::set<QWidget*> reached;
  for (int i = 0; i < 80 && reached.size() < wanted.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A spin box's focus is its own, though its line edit takes the keys.
    QWidget* owner = qobject_cast<QAbstractSpinBox*>(focus->parentWidget()) != nullptr
                         ? focus->parentWidget()
                         : focus;
    reached.insert(owner);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  for (QWidget* w : wanted) {
    EXPECT_TRUE(reached.count(w)) << w->metaObject()->className() << " "
                                  << w->objectName().toStdString();
  }
}

}  // namespace
}  // namespace halvo
