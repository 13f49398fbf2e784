// An edit made before the processor is there, against the real halvo-sim started afterwards:
// the editor (its real window and message box, driven with mouse and keys as a user drives
// them) asks once what to do with the edit, and each answer does what it says. The simulator
// saves what it holds when it stops (--image-out), which is what the processor kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>

#include "controls/fader_layout.h"
#include "controls/mscrollbar.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/unsent_edits_question.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "params/preset_file.h"
#include "session/preset_sequences.h"
#include "session/unsent_edits.h"

namespace halvo {
namespace {

constexpr int kEq5Fader = 7;  // MyScrollBar(7), tag "EQ,0,4"
constexpr int kEq5Address = 4;

class UnsentEditsAgainstTheSimulator : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    socket = dir.filePath(QStringLiteral("sim.sock"));
    EditorOptions options;
    options.deviceSocket = socket;
    options.presetFolder = dir.filePath(QStringLiteral("mode"));
    options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    // nullptr: the program's own message boxes and file dialogs.
    session = std::make_unique<EditorSession>(options, nullptr);
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  }
  void TearDown() override {
    if (sim.state() != QProcess::NotRunning) {
      sim.terminate();
      sim.waitForFinished(10000);
    }
    session.reset();
  }

  frmEQ& window() { return session->MainWindow(); }
  int Eq5Gain() {
    return session->Model().store.At(kEq5Address, session->Model().state.CurrentMode)->GainCode;
  }

  void StartSimulator() {
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(QStringLiteral(HALVO_SIM_BIN),
              {QStringLiteral("--socket"), socket, QStringLiteral("--image-out"), image});
    ASSERT_TRUE(sim.waitForStarted());
  }
  // Stops the simulator cleanly; it writes what it holds to image.
  RecordImage SimulatorImage() {
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(10000));
    RecordImage held;
    std::string error;
    EXPECT_TRUE(ReadPresetFile(image.toStdString(), held, error)) << error;
    return held;
  }

  // Answers the boxes as a user does, with the mouse on the button and the keyboard in the
  // file dialog; runs inside their own event loops.
  void AnswerWith(int answer, const QString& file) {
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [this, answer, file] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!box->text().startsWith(QStringLiteral("The processor is online"))) return;
        const QString caption = UnsentEditsQuestion::Answers().at(answer);
        for (QAbstractButton* b : box->buttons()) {
          if (b->text() != caption) continue;
          ++questionsAnswered;
          QTest::mouseClick(b, Qt::LeftButton);
        }
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        // A dialog that does not take the name would hold the test inside its loop.
        if (++namesTyped > 3) {
          dialog->reject();
          return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) return;
        // The name alone, in the folder the dialog starts in.
        name->clear();
        QTest::keyClicks(name, QFileInfo(file).fileName());
        QTest::keyClick(name, Qt::Key_Return);
      }
    });
    answerer.start();
  }

  bool ReadOver() {
    const LinkState& state = session->Supervision();
    return state.Online() && !state.FullReadHeld() && !state.BulkReadPending() &&
           !session->Bulk().Running() && session->Unsent() != nullptr &&
           !session->Unsent()->Asking() && readStarted;
  }

  QTemporaryDir dir;
  QString socket;
  QString image = QStringLiteral("%1/held.Orvane02");
  std::unique_ptr<EditorSession> session;
  QProcess sim;
  QTimer answerer;
  int questionsAnswered = 0;
  int namesTyped = 0;
  bool readStarted = false;
};

TEST_P(UnsentEditsAgainstTheSimulator, TheAnswerDecidesWhereTheEditGoes) {
  const int answer = GetParam();
  image = image.arg(dir.path());
  // The dialog starts in the preset folder (nothing was chosen before).
  const QString kept = dir.filePath(QStringLiteral("mode/kept.Orvane02"));
  QObject::connect(&session->Link(), &DeviceLink::RequestSent, [this](DeviceCommand c, int) {
    if (c == DeviceCommand::ReadStatus) readStarted = true;
  });

  // Nothing answers on the socket yet: the edit stays in the editor.
  MScrollBar* fader = window().Fader(kEq5Fader);
  ASSERT_NE(fader, nullptr);
  const int before = Eq5Gain();
  const FaderLayout& l = fader->Layout();
  const QPoint knob(l.x0 + l.knobWidth / 2, static_cast<int>(fader->KnobCentre()));
  QTest::mousePress(fader, Qt::LeftButton, {}, knob);
  QTest::mouseMove(fader, knob - QPoint(0, 60));
  QTest::mouseRelease(fader, Qt::LeftButton, {}, knob - QPoint(0, 60));
  const int edited = Eq5Gain();
  ASSERT_GT(edited, before);

  AnswerWith(answer, kept);
  StartSimulator();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ReadOver(); }, 60000));
  answerer.stop();
  EXPECT_EQ(questionsAnswered, 1) << "asked once";
  EXPECT_LE(namesTyped, 1);

  const RecordImage held = SimulatorImage();
  const int slot = session->Model().state.CurrentMode;
  switch (answer) {
    case UnsentEditsQuestion::kWrite:
      EXPECT_EQ(held.At(kEq5Address, slot)->GainCode, edited);
      EXPECT_EQ(Eq5Gain(), edited);
      break;
    case UnsentEditsQuestion::kSave: {
      RecordImage file;
      std::string error;
      ASSERT_TRUE(ReadPresetFile(kept.toStdString(), file, error)) << error;
      EXPECT_EQ(file.At(kEq5Address, slot)->GainCode, edited);
      EXPECT_EQ(held.At(kEq5Address, slot)->GainCode, before);
      break;
    }
    default:
      EXPECT_EQ(held.At(kEq5Address, slot)->GainCode, before);
      break;
  }
  // Whatever the answer, the editor shows what the processor holds after the read.
  EXPECT_TRUE(WireDifferences(session->Model(), held).empty());
}

std::string AnswerName(const ::testing::TestParamInfo<int>& info) {
  const char* names[] = {"Write", "Save", "Discard"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsentEditsAgainstTheSimulator,
                         ::testing::Values(UnsentEditsQuestion::kWrite, UnsentEditsQuestion::kSave,
                                           UnsentEditsQuestion::kDiscard),
                         AnswerName);

}  // namespace
}  // namespace halvo
