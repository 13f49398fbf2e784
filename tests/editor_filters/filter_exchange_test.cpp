// File -> "Import filters…" / "Export filters…" on the main window as the program builds it,
// against the in-process virtual processor, chosen from the menu with real mouse clicks.

#include "editor/filter_exchange.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "controls/mbtnflag.h"
#include "controls/mscrollbar.h"
#include "editor/report_dialog.h"
#include "editor_world.h"
#include "exchange/filter_mapping.h"
#include "params/device_addresses.h"
#include "params/undo_history.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

constexpr const char* kSample =
    "Filter Settings file\n"
    "Room EQ V5.31.3\n"
    "Notes:\n"
    "Filter  1: ON  PK       Fc   63.0 Hz  Gain  -5.0 dB  Q  4.00\n"
    "Filter  2: ON  LS       Fc   80.0 Hz  Gain   3.0 dB  Q  0.80\n"
    "Filter  3: ON  HS       Fc 8000   Hz  Gain  -2.0 dB  Q  0.80\n"
    "Filter  4: ON  None\n";

// The music page's records: 15 bands and the high-pass.
constexpr int kMusicFirst = 0;
constexpr int kMusicLast = 15;

class FilterExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w_.window().Loaded());
    w_.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w_.window()));
  }
  void TearDown() override {
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton) << "a test left a button held";
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = w_.folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Opens "File" on the menu bar and clicks the item, as a person does.
  void ChooseFileMenu(const char* actionName) {
    QMenuBar* bar = w_.window().menuBar();
    QAction* fileMenu = nullptr;
    for (QAction* a : bar->actions()) {
      if (a->text() == QLatin1String("File")) fileMenu = a;
    }
    ASSERT_NE(fileMenu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileMenu).center());
    QMenu* menu = fileMenu->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    QAction* item = w_.window().MenuAction(QLatin1String(actionName));
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  }

  std::vector<ParamRecord> PageRecords(int first, int last) {
    std::vector<ParamRecord> out;
    for (int a = first; a <= last; ++a) {
      for (int slot : {0, 1}) out.push_back(w_.Store(a, slot));
    }
    return out;
  }
  std::vector<float> Curve() {
    const auto total = w_.window().Curves().TotalResponse();
    return {total.begin(), total.end()};
  }
  std::vector<int> WrittenAddresses() const {
    std::vector<int> out;
    for (const auto& r : w_.RequestsOf(DeviceCommand::WriteParameter)) {
      out.push_back(r.b * 256 + r.c);
    }
    return out;
  }
  // The band fields the processor holds for an address, against the store's current slot.
  void ExpectProcessorHolds(int address) {
    const int mode = w_.model().state.CurrentMode;
    const ParamRecord* device = w_.processor().Record(w_.processor().DeviceMode(), mode, address);
    ASSERT_NE(device, nullptr);
    const ParamRecord& store = w_.Store(address, mode);
    EXPECT_EQ(device->FreqIndex, store.FreqIndex) << address;
    EXPECT_EQ(device->GainCode, store.GainCode) << address;
    EXPECT_EQ(device->QIndex, store.QIndex) << address;
    EXPECT_EQ(device->SlopeIndex, store.SlopeIndex) << address;
    EXPECT_EQ(device->QType, store.QType) << address;
    EXPECT_EQ(device->EQdisabled, store.EQdisabled) << address;
  }

  test::EditorWorld w_;
};

TEST_F(FilterExchangeTest, ImportFromTheMenuIsSentAndOneUndoRestoresThePage) {
  ASSERT_TRUE(w_.GoOnline());
  const std::vector<ParamRecord> before = PageRecords(kMusicFirst, kMusicLast);
  const std::vector<float> curveBefore = Curve();
  w_.prompts.fileNames.push_back(WriteFile(QStringLiteral("room.txt"), kSample));
  w_.prompts.answers.push_back(true);

  ChooseFileMenu("cmdImportFilters");

  ASSERT_EQ(w_.prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(w_.prompts.fileDialogs[0].caption, QStringLiteral("Import filters"));
  ASSERT_EQ(w_.prompts.shown.size(), 1u)
      << w_.prompts.Texts().join(QLatin1Char('\n')).toStdString();
  const auto& confirm = w_.prompts.shown[0];
  EXPECT_TRUE(confirm.question);
  EXPECT_EQ(confirm.title, QStringLiteral("Import filters - room.txt"));
  EXPECT_TRUE(confirm.text.startsWith(
      QStringLiteral("Import 3 filter(s) into the 15 bands of page 0 (music), SING.")))
      << confirm.text.toStdString();
  EXPECT_TRUE(confirm.text.contains(QStringLiteral("EQ4, EQ5")));

  // The store holds the mapping, the graph and the faders show it.
  // Fc 63 Hz takes the first table entry at or above it (63.7 Hz), as the entry rows do.
  EXPECT_EQ(w_.Store(0, 0).FreqIndex, FreqToIndex(63.0f));
  EXPECT_EQ(w_.Store(0, 0).GainCode, 200);
  EXPECT_EQ(w_.Store(1, 0).QType, 1);
  EXPECT_EQ(w_.Store(2, 0).QType, 2);
  EXPECT_EQ(w_.Store(7, 0).GainCode, kGainCodeZero);  // an unused band, +15 dB before
  EXPECT_EQ(w_.Store(0, 1), before[1]);               // DISCO untouched
  const std::vector<float> curveAfter = Curve();
  ASSERT_EQ(curveAfter.size(), curveBefore.size());
  EXPECT_NE(curveAfter, curveBefore);
  MScrollBar* eq1 = w_.window().Fader(w_.window().Curves().Point(0)->Fader);
  ASSERT_NE(eq1, nullptr);
  EXPECT_EQ(eq1->Value(), 200.0f);
  EXPECT_EQ(eq1->Freq(), FreqToIndex(63.0f));

  // Each changed band was sent once, and the processor holds what the store holds.
  const std::vector<int> sent = WrittenAddresses();
  std::vector<int> changed;
  for (int a = kMusicFirst; a <= kMusicLast; ++a) {
    if (!(w_.Store(a, 0) == before[static_cast<std::size_t>(2 * a)])) changed.push_back(a);
  }
  EXPECT_EQ(sent, changed);
  // EQ1-3, and EQ8, EQ10, EQ12, EQ15, which the default image raises or lowers in SING.
  EXPECT_EQ(changed, (std::vector<int>{0, 1, 2, 7, 9, 11, 14}));
  for (int a : changed) ExpectProcessorHolds(a);
  EXPECT_TRUE(w_.window().centralWidget()->isEnabled());

  // One undo, by a click on the undo button, brings the whole page back, here and there.
  w_.requests.clear();
  MBtnFlag* undo = w_.window().Button(QStringLiteral("cmdUndo"));
  ASSERT_NE(undo, nullptr);
  QTest::mouseClick(undo, Qt::LeftButton, {}, undo->rect().center());
  EXPECT_EQ(PageRecords(kMusicFirst, kMusicLast), before);
  EXPECT_EQ(Curve(), curveBefore);
  EXPECT_EQ(WrittenAddresses(), changed);
  for (int a : changed) ExpectProcessorHolds(a);
  EXPECT_EQ(eq1->Value(), static_cast<float>(before[0].GainCode));
  EXPECT_FALSE(w_.session.Undo().CanUndo());
}

TEST_F(FilterExchangeTest, OfflineImportChangesOnlyTheStoreOfTheShownEffectSet) {
  w_.window().ShowPage(PageEffect);
  w_.window().ShowEffectSet(1);  // reverb equaliser
  const std::vector<ParamRecord> echo = PageRecords(768, 780);
  w_.prompts.fileNames.push_back(WriteFile(
      QStringLiteral("reverb.txt"),
      "Filter: ON PK Fc 500 Hz Gain -4 dB Q 2\nFilter: ON PK Fc 2500 Hz Gain 2 dB Q 1\n"));
  w_.prompts.answers.push_back(true);

  ChooseFileMenu("cmdImportFilters");

  EXPECT_TRUE(w_.requests.empty());
  EXPECT_EQ(w_.Store(794, 0).GainCode, 210);
  EXPECT_EQ(w_.Store(795, 0).GainCode, 270);
  // The effect page's records are shared by both scenes.
  EXPECT_EQ(w_.Store(794, 1), w_.Store(794, 0));
  EXPECT_EQ(PageRecords(768, 780), echo);
  EXPECT_TRUE(w_.session.Undo().CanUndo());
}

// Every refusal shows one message naming the reason, and nothing changes: not the store, not
// the undo history, not the processor.
TEST_F(FilterExchangeTest, RefusedFilesChangeNothing) {
  ASSERT_TRUE(w_.GoOnline());
  QByteArray sixteen;
  for (int i = 1; i <= 16; ++i)
    sixteen += "Filter " + QByteArray::number(i) + ": ON PK Fc 100 Hz Gain 1 dB Q 1\n";
  struct Row {
    const char* name;
    QByteArray bytes;
    QString message;
  };
  const Row rows[] = {
      {"many.txt", sixteen,
       QStringLiteral("many.txt\n\nThe file has 16 equaliser filters, but this page has only 15 "
                      "bands. Nothing was imported.\nNothing was changed.")},
      {"broken.txt", QByteArray(kSample) + "Filter  5: ON  PK  Fc 100 Hz  Gain  x dB  Q 1\n",
       QStringLiteral("broken.txt\n\nLine 8: Gain: 'x' is not a number.\nNothing was changed.")},
      {"image.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       QStringLiteral("image.txt\n\nThe file is not a text file: it holds binary data.\nNothing "
                      "was changed.")},
      {"huge.txt", QByteArray(1024 * 1024 + 10, ' '),
       QStringLiteral("huge.txt\n\nThe file is larger than 1 MB (1048586 bytes); a filter file "
                      "holds a few kilobytes of text.\nNothing was changed.")},
      {"none.txt", "Filter 1: ON BP Fc 100 Hz Q 1\n",
       QStringLiteral("none.txt\n\nThe file holds no filter that this page can take: 1 filter "
                      "line(s) read, none of them a band, shelf, high-pass or low-pass filter "
                      "that is switched on or fits.\nNothing was changed.")},
  };
  const ParameterStore store = w_.model().store;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    w_.prompts.shown.clear();
    w_.prompts.fileNames.push_back(WriteFile(QLatin1String(row.name), row.bytes));
    w_.prompts.answers.push_back(true);  // would confirm, were it asked
    ChooseFileMenu("cmdImportFilters");
    ASSERT_EQ(w_.prompts.shown.size(), 1u);
    EXPECT_FALSE(w_.prompts.shown[0].question);
    EXPECT_EQ(w_.prompts.shown[0].text, row.message);
    w_.prompts.answers.clear();
  }
  EXPECT_TRUE(w_.model().store == store);
  EXPECT_FALSE(w_.session.Undo().CanUndo());
  EXPECT_TRUE(w_.RequestsOf(DeviceCommand::WriteParameter).empty());
}

TEST_F(FilterExchangeTest, CancelledConfirmationChangesNothing) {
  const ParameterStore store = w_.model().store;
  w_.prompts.fileNames.push_back(WriteFile(QStringLiteral("room.txt"), kSample));
  w_.prompts.answers.push_back(false);
  ChooseFileMenu("cmdImportFilters");
  ASSERT_EQ(w_.prompts.shown.size(), 1u);
  EXPECT_TRUE(w_.prompts.shown[0].question);
  EXPECT_TRUE(w_.model().store == store);
  EXPECT_FALSE(w_.session.Undo().CanUndo());
}

// The link comes online while the report is open, and the full read selects DISCO: the report
// named SING, so the import is planned again for DISCO and asked again before anything is
// written; SING keeps what the processor holds.
TEST_F(FilterExchangeTest, SceneChangedDuringTheReportIsAskedAgainForTheSceneShown) {
  ASSERT_EQ(w_.model().state.CurrentMode, kSlotSing);
  w_.processor().Record(w_.processor().DeviceMode(), kSlotSing, kSceneAddress)->Value = kSlotDisco;
  QStringList reports;
  bool wentOnline = false;
  w_.prompts.whileAsking = [&] {
    reports << w_.prompts.shown.back().text;
    if (reports.size() == 1) wentOnline = w_.GoOnline();
  };
  w_.prompts.fileNames.push_back(WriteFile(QStringLiteral("room.txt"), kSample));
  w_.prompts.answers = {true, true};

  ChooseFileMenu("cmdImportFilters");

  ASSERT_TRUE(wentOnline);
  ASSERT_EQ(reports.size(), 2);
  EXPECT_TRUE(reports[0].startsWith(
      QStringLiteral("Import 3 filter(s) into the 15 bands of page 0 (music), SING.")));
  EXPECT_TRUE(reports[1].startsWith(
      QStringLiteral("Import 3 filter(s) into the 15 bands of page 0 (music), DISCO.")));
  EXPECT_TRUE(reports[1].contains(FilterExchange::kTargetMoved));
  EXPECT_EQ(w_.model().state.CurrentMode, kSlotDisco);
  EXPECT_EQ(w_.Store(0, kSlotDisco).FreqIndex, FreqToIndex(63.0f));
  EXPECT_EQ(w_.Store(0, kSlotDisco).GainCode, 200);
  for (int a = kMusicFirst; a <= kMusicLast; ++a) {
    const ParamRecord* device = w_.processor().Record(w_.processor().DeviceMode(), kSlotSing, a);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(w_.Store(a, kSlotSing), *device) << "address " << a;
  }
  ExpectProcessorHolds(0);
}

// A file with a block per channel: the editor asks which channel to take, as the command
// line's --channel does; the filters for all channels come with either, cancel imports nothing.
TEST_F(FilterExchangeTest, ChannelBlocksAskWhichChannelToTake) {
  const QByteArray stereo =
      "Preamp: -3 dB\n"
      "Channel: all\n"
      "Filter: ON PK Fc 8000 Hz Gain -2 dB Q 1\n"
      "Channel: L\n"
      "Filter: ON PK Fc 63 Hz Gain -5 dB Q 4\n"
      "Channel: R\n"
      "Filter: ON PK Fc 1000 Hz Gain 3 dB Q 2\n";
  struct Row {
    std::deque<int> choice;
    bool imported;
    float eq1Hz;  // the left or right filter, on EQ1 (the file's order)
    int eq1GainCode;
  };
  const Row rows[] = {
      {{0}, true, 63.0f, 200},
      {{1}, true, 1000.0f, 280},
      {{}, false, 0.0f, 0},
  };
  const ParameterStore store = w_.model().store;
  const QString path = WriteFile(QStringLiteral("stereo.txt"), stereo);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.choice.empty() ? -1 : row.choice.front());
    w_.model().store = store;
    w_.prompts.shown.clear();
    w_.prompts.choices = row.choice;
    w_.prompts.answers = {true};
    w_.prompts.fileNames.push_back(path);
    ChooseFileMenu("cmdImportFilters");
    ASSERT_FALSE(w_.prompts.shown.empty());
    EXPECT_EQ(w_.prompts.shown[0].text,
              FilterExchange::kChannelQuestion.arg(QStringLiteral("stereo.txt")) +
                  QStringLiteral("\nLeft (L)\nRight (R)"));
    ASSERT_EQ(w_.prompts.shown.size(), row.imported ? 2u : 1u);
    if (!row.imported) {
      EXPECT_TRUE(w_.model().store == store);
      continue;
    }
    EXPECT_TRUE(w_.prompts.shown[1].text.startsWith(QStringLiteral("Import 2 filter(s)")))
        << w_.prompts.shown[1].text.toStdString();
    EXPECT_EQ(w_.Store(0, 0).FreqIndex, FreqToIndex(8000.0f));
    EXPECT_EQ(w_.Store(1, 0).FreqIndex, FreqToIndex(row.eq1Hz));
    EXPECT_EQ(w_.Store(1, 0).GainCode, row.eq1GainCode);
  }
}

// The export of the page, read back through the import into a changed page, restores it.
TEST_F(FilterExchangeTest, ExportFromTheMenuReadsBackIntoTheSamePage) {
  w_.window().ShowPage(PageSub);
  const std::vector<ParamRecord> before = PageRecords(1792, 1817);
  w_.prompts.fileNames.push_back(w_.folder.filePath(QStringLiteral("sub")));
  ChooseFileMenu("cmdExportFilters");
  ASSERT_EQ(w_.prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(w_.prompts.fileDialogs[0].caption, QStringLiteral("Export filters"));
  QFile file(w_.folder.filePath(QStringLiteral("sub.txt")));  // the extension was added
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_EQ(text.toStdString(), ExportFilterText(w_.model(), {PageSub, 0, 0}));
  EXPECT_TRUE(text.startsWith("Filter 1: ON PK Fc 25.3 Hz Gain 0.0 dB Q 1.00\n"));

  // Change the bands and the high-pass, then import the export.
  for (int a = 1803; a <= 1807; ++a) w_.Store(a, 0).GainCode = 300;
  w_.Store(1800, 0).Value = 60;
  w_.prompts.fileNames.push_back(file.fileName());
  w_.prompts.answers.push_back(true);
  ChooseFileMenu("cmdImportFilters");
  const std::vector<ParamRecord> after = PageRecords(1792, 1817);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const int address = 1792 + static_cast<int>(i / 2);
    // The default low-pass at 321 Hz lies beyond the 303 Hz the subwoofer's low-pass can be
    // set to: the import clamps it (and says so).
    if (address == 1802) continue;
    EXPECT_EQ(after[i], before[i]) << "address " << address << " slot " << i % 2;
  }
  EXPECT_EQ(w_.Store(1802, 0).Value, 143);
  EXPECT_TRUE(w_.prompts.shown.back().text.contains(
      QStringLiteral("Fc 321 Hz outside 19.7-303 Hz: clamped")));
}

TEST_F(FilterExchangeTest, ExportThatCannotBeWrittenSaysSo) {
  const QString path = w_.folder.filePath(QStringLiteral("missing/folder/music.txt"));
  w_.prompts.fileNames.push_back(path);
  ChooseFileMenu("cmdExportFilters");
  ASSERT_EQ(w_.prompts.shown.size(), 1u);
  EXPECT_EQ(w_.prompts.shown[0].title, QStringLiteral("Export filters"));
  EXPECT_TRUE(w_.prompts.shown[0].text.startsWith(
      QStringLiteral("music.txt\n\nThe file cannot be written: ")))
      << w_.prompts.shown[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(path));
}

// The platform's dialog for the confirmation: the report's table, answered by a click.
TEST_F(FilterExchangeTest, ReportDialogShowsTheTableAndAnswersByClick) {
  PromptReport report;
  report.title = QStringLiteral("Import filters - room.txt");
  report.summary = QStringLiteral("Import 1 filter(s).");
  report.columns = {QStringLiteral("Line"), QStringLiteral("Filter")};
  report.rows = {{QStringLiteral("4"), QStringLiteral("1 ON PK")}};
  report.notes = {QStringLiteral("EQ2 is not used by the file.")};
  report.acceptText = QStringLiteral("Import");
  for (bool accept : {true, false}) {
    ReportDialog dialog(report, &w_.window());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.Table()->item(0, 1)->text(), QStringLiteral("1 ON PK"));
    EXPECT_EQ(dialog.AcceptButton()->text(), QStringLiteral("Import"));
    EXPECT_EQ(dialog.Notes()->toPlainText(), report.notes[0]);
    QPushButton* button = accept ? dialog.AcceptButton() : dialog.CancelButton();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(dialog.result(), accept ? QDialog::Accepted : QDialog::Rejected);
  }
}

}  // namespace
}  // namespace halvo
