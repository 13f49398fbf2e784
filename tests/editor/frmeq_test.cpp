// The main window built as the program builds it (EditorSession with the in-process virtual
// processor, scripted prompts, offscreen), driven by real mouse and key events. One file of
// more than 600 lines: every case uses the one window fixture and its input helpers.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/form_builder.h"
#include "editor/form_panel.h"
#include "editor/frm_eq.h"
#include "link/bulk_transfer.h"
#include "link/link_state.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "params/value_tables.h"
#include "response/response_curves.h"
#include "scripted_prompts.h"

namespace halvo {
namespace {

struct SentWrite {
  int modeByte;
  int address;
  std::vector<std::uint8_t> payload;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(presets_.isValid());
    EditorOptions options;
    options.demo = true;
    options.presetFolder = presets_.path();
    session_ = std::make_unique<EditorSession>(options, &prompts_);
    processor_ = session_->DemoProcessor();
    processor_->SetObserver([this](const ProcessorRequest& r, std::span<const std::uint8_t>) {
      if (r.command == static_cast<std::uint8_t>(DeviceCommand::WriteParameter)) {
        writes_.push_back({r.a, r.b * 256 + r.c, r.payload});
      }
    });
    window_ = &session_->MainWindow();
    ASSERT_TRUE(window_->Loaded()) << window_->LoadError().toStdString();
    // The supervision is ticked by hand, so nothing happens behind a test's back.
    session_->Processor().SupervisionTimer().stop();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  }
  void TearDown() override {
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton) << "a test left a button held";
  }

  ParamModel& Model() { return session_->Model(); }
  const ParamRecord& Record(int address, int slot) { return *Model().store.At(address, slot); }
  MScrollBar* Fader(int i) { return window_->Fader(i); }
  MBtnFlag* Button(const char* name, int index = -1) {
    return window_->Button(QLatin1String(name), index);
  }

  // The supervision's search finds the virtual processor and the full read follows.
  void GoOnline() {
    LinkState& link = session_->Supervision();
    for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) link.SupervisionTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.Online(); }, 5000));
    link.SupervisionTick();  // queues the full read
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return processor_->RequestCount(DeviceCommand::ReadBlock) == 16 &&
                 !session_->Bulk().Running();
        },
        10000));
    writes_.clear();
  }

  void Click(QWidget* w, QPoint at = {}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
  }
  // Presses a fader's knob and drags it by (dx, dy) pixels.
  void DragKnob(MScrollBar* f, QPoint knob, QPoint delta) {
    QTest::mousePress(f, Qt::LeftButton, {}, knob);
    QTest::mouseMove(f, knob + delta);
    QTest::mouseRelease(f, Qt::LeftButton, {}, knob + delta);
  }
  // Centre of the knob of a vertical strip (kind 1) or of a horizontal slider.
  static QPoint KnobCentre(const MScrollBar* f) {
    const FaderLayout& l = f->Layout();
    const double c = f->KnobCentre();
    if (l.IsVertical()) return QPoint(l.x0 + l.knobWidth / 2, static_cast<int>(c));
    return QPoint(static_cast<int>(c), l.y0 + l.knobHeight / 2);
  }
  void ChooseItem(MComboBox* combo, int item) {
    Click(combo);
    ASSERT_TRUE(combo->DroppedDown());
    QListWidget* list = combo->List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(item)).center());
  }
  std::vector<SentWrite> WritesTo(int address) const {
    std::vector<SentWrite> out;
    for (const SentWrite& w : writes_) {
      if (w.address == address) out.push_back(w);
    }
    return out;
  }

  QTemporaryDir presets_;
  test::ScriptedPrompts prompts_;
  std::unique_ptr<EditorSession> session_;
  VirtualProcessor* processor_ = nullptr;
  frmEQ* window_ = nullptr;
  std::vector<SentWrite> writes_;
};

TEST_F(MainWindowTest, StartsOnPageZeroWithTheDefaultImageInSing) {
  EXPECT_EQ(Model().state.CurrentPage, 0);
  EXPECT_EQ(Model().state.CurrentMode, 0);
  EXPECT_TRUE(window_->Panel(0)->isVisible());
  for (int p = 1; p < 8; ++p) EXPECT_FALSE(window_->Panel(p)->isVisible()) << p;
  EXPECT_EQ(Button("cmdPage", 0)->Value(), 1);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Orvane Entertainment - offline"));
  // The six raised and lowered bands of the SING default; the strips show gain codes. The
  // default's +15 dB band stands at the top of the travel (+12 dB, code 370) and still tells
  // its stored gain.
  const int gains[15] = {330, 250, 350, 250, 250, 250, 250, 400, 250, 60, 250, 320, 250, 250, 300};
  for (int band = 0; band < 15; ++band) {
    EXPECT_EQ(Record(band, 0).GainCode, gains[band]) << "band " << band;
    EXPECT_EQ(Fader(3 + band)->Value(), gains[band]) << "band " << band;
    EXPECT_EQ(Fader(3 + band)->Position(), std::min(gains[band], 370) - 10) << "band " << band;
  }
  EXPECT_EQ(Fader(3 + 7)->ValueText(), QStringLiteral("15.0"));
  EXPECT_EQ(Fader(181)->Addr(), 276);  // "Group,1,&H14"
  EXPECT_EQ(Fader(181)->property("Addr").toInt(), 276);
  // 980 wide, 520 high plus half the screen height above 520: the offscreen screen is 800
  // pixels high, so 520 + (800 - 520) / 2 = 660.
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().height(), 800);
  EXPECT_EQ(window_->width(), 980);
  EXPECT_EQ(window_->height(), 660);
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndAboutShowsTheVersion) {
  struct Item {
    const char* name;
    const char* caption;
  };
  const Item items[] = {{"cmdOpen", "Preset Open…"},
                        {"cmdSave", "Preset Save …"},
                        {"cmdExit", "Exit"},
                        {"cmdOption", "Device Setting…"},
                        {"cmdSetupPassword", "Set Installer Password…"},
                        {"cmdConMode", "online mode"},
                        {"cmdOfflineMode", "offline mode"},
                        {"CmdAbout", "About"},
                        {"menuUndo", "Undo"},
                        {"menuRedo", "Redo"}};
  for (const Item& item : items) {
    QAction* action = window_->MenuAction(QLatin1String(item.name));
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
  }
  QStringList menus;
  for (QAction* a : window_->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"),
                                QStringLiteral("Device"), QStringLiteral("About")}));
  EXPECT_TRUE(window_->MenuAction(QStringLiteral("cmdConMode"))->isChecked());
  EXPECT_FALSE(window_->MenuAction(QStringLiteral("cmdOfflineMode"))->isChecked());
  EXPECT_EQ(window_->LoadMenu()->title(), QStringLiteral("调用菜单"));
  EXPECT_EQ(window_->LoadMenu()->actions().size(), 10);
  EXPECT_EQ(window_->LoadMenu()->actions().last()->text(), QStringLiteral("P07"));
  EXPECT_EQ(window_->SaveMenu()->title(), QStringLiteral("保存菜单"));
  EXPECT_EQ(window_->SaveMenu()->actions().first()->text(), QStringLiteral("P01"));
  EXPECT_EQ(window_->SaveMenu()->actions().size(), 7);

  window_->MenuAction(QStringLiteral("CmdAbout"))->trigger();
  ASSERT_EQ(prompts_.shown.size(), 1u);
  EXPECT_EQ(prompts_.shown[0].text, QStringLiteral("HalvoEN Version 1.0.2"));
  EXPECT_EQ(prompts_.shown[0].title, QStringLiteral("About Halvo"));
  EXPECT_EQ(prompts_.shown[0].icon, PromptIcon::Warning);
}

// Every fader carries the design properties of its table row and the address of its tag.
TEST_F(MainWindowTest, EveryFaderCarriesItsTableRowsProperties) {
  int checked = 0;
  window_->Widgets().ForEach([&](const FormControl& row, QWidget* w) {
    auto* f = qobject_cast<MScrollBar*>(w);
    if (f == nullptr) return;
    ++checked;
    for (const auto& [name, value] : row.properties) {
      EXPECT_EQ(f->property(name.toLatin1().constData()), value)
          << row.Key().toStdString() << " " << name.toStdString();
    }
    EXPECT_EQ(f->Addr(), AddressFromTag(row.tag.toStdString())) << row.Key().toStdString();
    EXPECT_EQ(f->TVisible(), row.Property(QStringLiteral("TVisible")).value<bool>() ||
                                 !row.Property(QStringLiteral("TVisible")).isValid());
  });
  EXPECT_EQ(checked, 183);
}

// The first paint waits only for page 0: another page's controls take their backgrounds when
// the page is first shown, before it paints.
TEST_F(MainWindowTest, APageTakesItsBackgroundsWhenFirstShown) {
  const auto controls = window_->Panel(3)->findChildren<SkinnedControl*>();
  ASSERT_FALSE(controls.empty());
  for (const SkinnedControl* c : controls) {
    EXPECT_FALSE(c->Buffers().HasBackground()) << c->objectName().toStdString();
  }
  Click(Button("cmdPage", 3));
  ASSERT_TRUE(window_->Panel(3)->isVisible());
  for (const SkinnedControl* c : controls) {
    if (c->isHidden()) continue;
    EXPECT_TRUE(c->Buffers().HasBackground()) << c->objectName().toStdString();
    EXPECT_FALSE(c->CaptureWhenShown()) << c->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, GoingOnlineSelectsPageZeroAndReadsTheImage) {
  Click(Button("cmdPage", 3));
  ASSERT_EQ(Model().state.CurrentPage, 3);
  processor_->Record(0, 0, 276)->Value = 120;
  GoOnline();
  EXPECT_EQ(Model().state.CurrentPage, 0);
  EXPECT_TRUE(window_->Panel(0)->isVisible());
  EXPECT_FALSE(window_->Panel(3)->isVisible());
  EXPECT_EQ(Button("cmdPage", 0)->Value(), 1);
  EXPECT_EQ(Button("cmdPage", 3)->Value(), 0);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Orvane Entertainment - online"));
  EXPECT_EQ(window_->ConnectStatus(), 1);
  EXPECT_EQ(processor_->RequestCount(DeviceCommand::ReadStatus), 1);
  EXPECT_EQ(processor_->RequestCount(DeviceCommand::ReadVisibility), 10);
  EXPECT_EQ(Record(276, 0).Value, 120);
  Click(Button("cmdPage", 1));
  EXPECT_EQ(Fader(181)->Value(), 120) << "the microphone page shows the value read";
}

// The caption follows the link: a processor that falls silent leaves the window "offline".
TEST_F(MainWindowTest, TheCaptionLeavesOnlineWhenTheLinkIsLost) {
  GoOnline();
  ASSERT_EQ(window_->windowTitle(), QStringLiteral("Orvane Entertainment - online"));
  processor_->Faults().silent = true;
  LinkState& link = session_->Supervision();
  for (int tick = 0; tick <= LinkState::kSupervisionLimitTicks && link.Online(); ++tick) {
    link.SupervisionTick();
  }
  EXPECT_FALSE(link.Online());
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Orvane Entertainment - offline"));
  EXPECT_EQ(window_->ConnectStatus(), 0);
}

TEST_F(MainWindowTest, MicrophoneEqEditInSingWritesBothScenesAndSendsOnePacket) {
  GoOnline();
  Click(Button("cmdPage", 1));
  MScrollBar* band = Fader(18);  // EQ1 of page 1, address 257
  ASSERT_EQ(band->Addr(), 257);
  const int before = Record(257, 0).GainCode;
  DragKnob(band, KnobCentre(band), QPoint(0, -10));
  const int after = Record(257, 0).GainCode;
  EXPECT_GT(after, before);
  EXPECT_EQ(Record(257, 1).GainCode, after) << "the microphone pages are shared by the scenes";
  EXPECT_EQ(static_cast<int>(band->Value()), after);
  ASSERT_EQ(writes_.size(), 1u);
  EXPECT_EQ(writes_[0].modeByte, 0);
  EXPECT_EQ(writes_[0].address, 257);
  ASSERT_EQ(writes_[0].payload.size(), 8u);  // a band record
  EXPECT_EQ(writes_[0].payload[4] * 250 + writes_[0].payload[5], after);
  EXPECT_EQ(processor_->Record(0, 0, 257)->GainCode, after);
  EXPECT_TRUE(band->InputEnabled()) << "enabled again after its send";
}

TEST_F(MainWindowTest, MusicEqEditInDiscoChangesOnlyTheDiscoScene) {
  Click(Button("cmdBassMode", 1));
  ASSERT_EQ(Model().state.CurrentMode, 1);
  MScrollBar* band = Fader(3);  // EQ1 of the music page, address 0
  EXPECT_EQ(band->Value(), 250) << "DISCO is flat";
  DragKnob(band, KnobCentre(band), QPoint(0, 12));
  EXPECT_LT(Record(0, 1).GainCode, 250);
  EXPECT_EQ(Record(0, 0).GainCode, 330) << "SING keeps its value";
  EXPECT_TRUE(writes_.empty()) << "offline: nothing is sent";
  EXPECT_EQ(session_->Undo().UndoPosition(), 0) << "the drag is one undo step";
}

TEST_F(MainWindowTest, LargeHallSetsTheReverbFadersInBothScenesAndSendsOnlyTheMode) {
  GoOnline();
  Click(Button("cmdPage", 3));
  MComboBox* mode = window_->ComboBox(5);
  ASSERT_EQ(mode->Addr(), 810);
  ChooseItem(mode, 3);  // "Large Hall"
  EXPECT_EQ(mode->Value(), 3);
  // The cuts of the preset are frequencies (9808 Hz and 160 Hz), stored as table indices.
  const int highCut = FreqToIndex(9808.0f);
  const int lowCut = FreqToIndex(160.0f);
  EXPECT_NEAR(FreqAt(highCut), 9808.0f, 9808.0f * 0.02f);
  EXPECT_NEAR(FreqAt(lowCut), 160.0f, 160.0f * 0.02f);
  const std::pair<int, int> expected[] = {{782, highCut}, {781, lowCut}, {788, 700}, {784, 0}};
  for (const auto& [address, value] : expected) {
    EXPECT_EQ(Record(address, 0).Value, value) << address;
    EXPECT_EQ(Record(address, 1).Value, value) << address;
  }
  EXPECT_EQ(Fader(140)->Value(), highCut);
  EXPECT_EQ(Fader(135)->Value(), lowCut);
  EXPECT_EQ(Fader(138)->Value(), 700);
  EXPECT_EQ(Fader(139)->Value(), 0);
  ASSERT_EQ(writes_.size(), 1u);
  EXPECT_EQ(writes_[0].address, 810);
  EXPECT_EQ(Record(810, 0).Value, 3);
  EXPECT_FALSE(Button("MBtnFlag2")->InputEnabled());

  writes_.clear();
  ChooseItem(mode, 0);  // "Custom"
  EXPECT_TRUE(Button("MBtnFlag2")->InputEnabled());
  EXPECT_EQ(Record(782, 0).Value, highCut) << "Custom leaves the reverb faders as they are";
  EXPECT_EQ(Fader(138)->Value(), 700);
  ASSERT_EQ(writes_.size(), 1u);
  EXPECT_EQ(writes_[0].address, 810);
}

TEST_F(MainWindowTest, EchoLowCutEditWhileTheReverbSetIsShownChangesNoCurve) {
  Click(Button("cmdPage", 3));
  Click(Button("Command3", 1));
  ASSERT_EQ(Model().state.EffectSubPage, 1);
  ResponseCurves& curves = window_->Curves();
  std::vector<CurvePoint> points;
  for (int n = 0; n < curves.PointCount(); ++n) points.push_back(*curves.Point(n));
  const std::vector<float> total(curves.TotalResponse().begin(), curves.TotalResponse().end());
  MScrollBar* echoLowCut = Fader(141);
  ASSERT_EQ(echoLowCut->Addr(), 774);
  const int before = Record(774, 0).Value;
  DragKnob(echoLowCut, KnobCentre(echoLowCut), QPoint(30, 0));
  EXPECT_GT(Record(774, 0).Value, before) << "the value is stored";
  for (int n = 0; n < curves.PointCount(); ++n) EXPECT_EQ(*curves.Point(n), points[n]) << n;
  EXPECT_TRUE(std::equal(total.begin(), total.end(), curves.TotalResponse().begin()));
}

TEST_F(MainWindowTest, EffectSubPagesMoveTheOtherSetsOutOfThePanel) {
  Click(Button("cmdPage", 3));
  Click(Button("Command3", 1));
  for (int k = 0; k < 15; ++k) {
    MScrollBar* f = Fader(157 + k);
    const bool shown = k / 5 == 1;
    EXPECT_EQ(LeftTwips(f), shown ? 570 + (k % 5) * 754 : 100000) << 157 + k;
    EXPECT_EQ(TopTwips(f), 820);
    EXPECT_EQ(shown, window_->Panel(3)->rect().intersects(f->geometry())) << 157 + k;
  }
  EXPECT_EQ(Button("Command3", 1)->Value(), 1);
  EXPECT_EQ(Button("Command3", 0)->Value(), 0);
  // The sub-page stays when another page is shown and the effect page comes back.
  Click(Button("cmdPage", 0));
  Click(Button("cmdPage", 3));
  EXPECT_EQ(LeftTwips(Fader(162)), 570);
  EXPECT_EQ(LeftTwips(Fader(157)), 100000);
}

TEST_F(MainWindowTest, UndoOnTheReverbSetUpdatesTheEchoCutFaders) {
  Click(Button("cmdPage", 3));  // the echo set first: its cuts are curve points
  Click(Button("Command3", 1));
  MScrollBar* echoCuts[] = {Fader(141), Fader(142)};
  int before[2];
  for (int i = 0; i < 2; ++i) {
    before[i] = Record(echoCuts[i]->Addr(), 0).Value;
    DragKnob(echoCuts[i], KnobCentre(echoCuts[i]), QPoint(30, 0));
    ASSERT_NE(Record(echoCuts[i]->Addr(), 0).Value, before[i]);
  }
  for (int step = 0; step < 4 && session_->Undo().CanUndo(); ++step) Click(Button("cmdUndo"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Record(echoCuts[i]->Addr(), 0).Value, before[i]) << 141 + i;
    EXPECT_EQ(echoCuts[i]->Value(), before[i]) << 141 + i << " shows the undone value";
  }
}

TEST_F(MainWindowTest, AParkedEchoStripLosesTheFocusAndEditsNothing) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  Click(Button("cmdPage", 3));
  MScrollBar* echoStrip = Fader(157);
  ASSERT_FALSE(echoStrip->EQindex().isEmpty()) << "bound to an echo point";
  Click(echoStrip, QPoint(20, 145));  // the frequency row: its entry box takes the keys
  ASSERT_TRUE(echoStrip->EntryBox()->hasFocus());
  Click(Button("Command3", 1));
  EXPECT_TRUE(echoStrip->EntryBox()->isHidden());
  EXPECT_FALSE(echoStrip->hasFocus());
  EXPECT_FALSE(echoStrip->EntryBox()->hasFocus());
  EXPECT_TRUE(echoStrip->EQindex().isEmpty()) << "no point of the reverb set";
  EXPECT_FALSE(echoStrip->ForceShowFocus());

  ResponseCurves& curves = window_->Curves();
  const CurvePoint reverbFirst = *curves.Point(0);
  std::vector<ParamRecord> page;
  for (int a = 768; a < 1024; ++a) page.push_back(Record(a, 0));
  QTest::keyClick(window_->windowHandle(), Qt::Key_Up);
  EXPECT_EQ(*curves.Point(0), reverbFirst);
  for (int a = 768; a < 1024; ++a) EXPECT_EQ(Record(a, 0), page[a - 768]) << a;
  EXPECT_EQ(session_->Undo().UndoPosition(), -1);
}

TEST_F(MainWindowTest, ShortcutsDoNothingWhileATransferHoldsTheWindow) {
  GoOnline();
  const int writesBefore = processor_->RequestCount(DeviceCommand::WriteParameter);
  // Shared with the observer, which outlives this test's stack frame.
  auto moved = std::make_shared<std::vector<float>>();
  auto typed = std::make_shared<bool>(false);
  processor_->SetObserver(
      [this, moved, typed](const ProcessorRequest& r, std::span<const std::uint8_t>) {
        if (*typed || r.command != static_cast<std::uint8_t>(DeviceCommand::ReadBlock)) return;
        *typed = true;
        // The operator types while the read waits for this block.
        QTimer::singleShot(0, window_, [this, moved] {
          const char keys[] = {'q', 'a', 'w', 's', 'e', 'd'};
          for (int k = 0; k < 6; ++k) {
            MScrollBar* f = Fader(k / 2);
            const float before = f->Value();
            QTest::keyClick(window_->windowHandle(), keys[k]);
            moved->push_back(f->Value() - before);
          }
        });
      });
  ASSERT_TRUE(session_->Bulk().BulkRead(0, true, DeviceCommand::ReadBlock));
  ASSERT_TRUE(*typed);
  EXPECT_EQ(*moved, std::vector<float>(6, 0.0f));
  EXPECT_EQ(processor_->RequestCount(DeviceCommand::WriteParameter), writesBefore);
  // Once the transfer has given the window back, the keys work again.
  const float start = Fader(1)->Value();
  ASSERT_LT(start, frmEQ::kShortcutMaximum);
  QTest::keyClick(window_->windowHandle(), 'w');
  EXPECT_EQ(Fader(1)->Value(), start + 1);
}

TEST_F(MainWindowTest, LowerCaseShortcutsStepTheCommonFadersUpToEighty) {
  GoOnline();
  QWindow* handle = window_->windowHandle();
  ASSERT_NE(handle, nullptr);
  // The keys reach the window first whichever control has the focus.
  Fader(126)->setFocus();
  const float start = Fader(0)->Value();
  QTest::keyClick(handle, 'q');
  EXPECT_EQ(Fader(0)->Value(), start + 1);
  EXPECT_EQ(Record(2560, 0).Value, static_cast<int>(start) + 1);
  ASSERT_EQ(writes_.size(), 1u);
  EXPECT_EQ(writes_[0].address, 2560);
  EXPECT_EQ(writes_[0].modeByte, 0);
  EXPECT_EQ(writes_[0].payload[0] * 250 + writes_[0].payload[1], static_cast<int>(start) + 1);

  writes_.clear();
  QTest::keyClick(handle, 'Q', Qt::ShiftModifier);
  EXPECT_EQ(Fader(0)->Value(), start + 1);
  EXPECT_TRUE(writes_.empty());

  QTest::keyClick(handle, 's');  // fader 1 down
  EXPECT_EQ(WritesTo(2561).size(), 1u);
  Fader(2)->SetValue(0);
  QTest::keyClick(handle, 'd');  // fader 2 stays at 0
  EXPECT_EQ(Fader(2)->Value(), 0);
  EXPECT_TRUE(WritesTo(2562).empty());

  // At 80 "q" does nothing, even when the device setting raised the fader's maximum.
  window_->SetCommonFaderMaxValue(0, 100);
  Fader(0)->SetValue(80);
  writes_.clear();
  QTest::keyClick(handle, 'q');
  EXPECT_EQ(Fader(0)->Value(), 80);
  EXPECT_TRUE(writes_.empty());
}

TEST_F(MainWindowTest, ExitQuestionAnsweredNoClosesWithoutTheSaveDialog) {
  prompts_.answers.push_back(false);
  EXPECT_TRUE(window_->close());
  ASSERT_FALSE(prompts_.shown.empty());
  EXPECT_EQ(prompts_.shown[0].text, frmEQ::kExitQuestion);
  EXPECT_TRUE(prompts_.shown[0].question);
  EXPECT_EQ(prompts_.shown[0].icon, PromptIcon::None);
  EXPECT_EQ(prompts_.shown.size(), 1u) << "no warning while no request waits";
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(window_->AppClosing());
  EXPECT_FALSE(session_->Processor().SupervisionTimer().isActive());
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_NE(QString::fromLatin1(w->metaObject()->className()),
              QStringLiteral("halvo::frmExitSave"));
  }
}

TEST_F(MainWindowTest, ClosingWhileARequestWaitsWarnsAndEndsTheWait) {
  GoOnline();
  processor_->Faults().silent = true;
  prompts_.answers.push_back(false);
  QTimer::singleShot(100, window_, [this] { window_->close(); });
  QTest::keyClick(window_->windowHandle(), 'w');  // sends 2561 and waits for a reply
  ASSERT_GE(prompts_.shown.size(), 2u);
  EXPECT_EQ(prompts_.shown[0].text, frmEQ::kExitQuestion);
  EXPECT_EQ(prompts_.shown[1].text, frmEQ::kDiscontinueWarning);
  EXPECT_EQ(prompts_.shown[1].icon, PromptIcon::Warning);
  EXPECT_EQ(prompts_.shown.size(), 2u) << "the link's own time-out message is not shown";
  EXPECT_TRUE(window_->DeferredCloseTimer().isActive());
  EXPECT_TRUE(window_->isVisible());
  window_->DeferredCloseTick();
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(processor_->RequestCount(DeviceCommand::WriteParameter), 1)
      << "closing ends the request without a second attempt";
}

TEST_F(MainWindowTest, LowerEdgeBandTurnsAPressIntoABottomResize) {
  const QRect frame = window_->frameGeometry();
  const int bottom = frame.y() + frame.height();
  QCursor::setPos(frame.x() + 300, bottom - 7);
  window_->EdgeHoverTick();
  EXPECT_EQ(window_->ResizeMode(), QStringLiteral("Down"));
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeVerCursor);
  // A press on the window's own surface (left of the panels) starts the bottom-edge resize.
  QWidget* surface = window_->centralWidget();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(3, 150));
  EXPECT_TRUE(window_->WindowDragActive());
  EXPECT_EQ(window_->LastSizingEdge(), Qt::BottomEdge);
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(3, 150));
  EXPECT_FALSE(window_->WindowDragActive());

  QCursor::setPos(frame.x() + 300, bottom - 12);
  window_->EdgeHoverTick();
  EXPECT_EQ(window_->ResizeMode(), QStringLiteral("Move"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, TheWindowKeepsItsMinimumSizeAndTheGraphFollowsTheClient) {
  window_->resize(700, 300);
  EXPECT_GE(window_->width(), 980);
  EXPECT_GE(window_->height(), 520);
  window_->resize(1200, 800);
  QWidget* client = window_->centralWidget();
  ResponseCurves& curves = window_->Curves();
  EXPECT_EQ(curves.Geometry().Width(), client->width() - 15);
  EXPECT_EQ(curves.Geometry().Height(), client->height() - 355);
  QWidget* scene = Button("cmdBassAutoControl2", 1);
  EXPECT_EQ(scene->x(), window_->BottomStrip()->width() - 40);
}

// Each switch, mute, option and bypass button writes its address and sends it once.
TEST_F(MainWindowTest, ButtonEditsWriteTheirAddressAndSendIt) {
  GoOnline();
  struct Case {
    int page;
    const char* button;
    int index;
    QPoint at;  // where the press lands; null: the middle
    int address;
    int value;
    bool bothScenes;  // a shared record below 2048 (an undo step too)
  };
  const Case cases[] = {
      {4, "MyMute", 0, {}, 2576, 1, false},     {5, "MyMute", 3, {}, 2579, 1, false},
      {0, "SingleMute", 1, {}, 2594, 1, false}, {0, "OptionInput", 0, {}, 2563, 0, false},
      {1, "OptionFBX", 3, {}, 2572, 3, false},  {2, "OptionFBX2", 1, {}, 2573, 1, false},
      {4, "cmdByPass", -1, {}, 2586, 1, false}, {7, "MyBTN", 2, {}, 1798, 1, true},
      {7, "MyBTN", 0, {4, 9}, 1796, 1, true},   {7, "MyBTN", 6, {}, 1815, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + "(" + std::to_string(c.index) + ")");
    Click(Button("cmdPage", c.page));
    MBtnFlag* button = Button(c.button, c.index);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    const int undoBefore = session_->Undo().UndoPosition();
    writes_.clear();
    Click(button, c.at);
    EXPECT_EQ(Record(c.address, 0).Value, c.value);
    if (c.bothScenes) {
      EXPECT_EQ(Record(c.address, 1).Value, c.value);
      EXPECT_EQ(session_->Undo().UndoPosition(), undoBefore + 1);
    } else {
      EXPECT_EQ(session_->Undo().UndoPosition(), undoBefore) << "no undo above 2047";
    }
    ASSERT_EQ(writes_.size(), 1u);
    EXPECT_EQ(writes_[0].address, c.address);
    EXPECT_EQ(writes_[0].payload[0] * 250 + writes_[0].payload[1], c.value);
  }
  // The output mutes belong to their pages: page 4 shows MyMute(0) and (1) only.
  Click(Button("cmdPage", 4));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Button("MyMute", i)->isVisible(), i < 2) << i;
  // An option group shows one choice.
  Click(Button("cmdPage", 1));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Button("OptionFBX", i)->Value(), i == 3 ? 1 : 0) << i;
}

// What a panel shows: its visible controls that stand inside it (the effect page's parked
// faders and the inert placeholders wait outside) and their labels.
struct Shown {
  QString name;
  QRect rect;
};
std::vector<Shown> ShownOn(const FormPanel& panel) {
  std::vector<Shown> shown;
  for (QWidget* w : panel.Controls()) {
    if (w->isHidden() || !w->geometry().intersects(panel.rect())) continue;
    shown.push_back({w->objectName(), w->geometry()});
    const QRect label = panel.LabelRect(w);
    if (!label.isEmpty()) shown.push_back({w->objectName() + QStringLiteral(" label"), label});
  }
  return shown;
}

// Nothing overlaps and nothing is cut off, on every panel and strip, for every effect
// sub-page, at the smallest window and at a larger one.
TEST_F(MainWindowTest, NothingOverlapsAndNothingIsCutOff) {
  for (const QSize size : {QSize(980, 520), QSize(1280, 800)}) {
    window_->resize(size);
    QApplication::processEvents();
    for (int subPage = 0; subPage < 3; ++subPage) {
      window_->ShowPage(PageEffect);
      window_->ShowEffectSet(subPage);
      std::vector<FormPanel*> panels{window_->TitleStrip(), window_->BottomStrip()};
      for (int p = 0; p < 8; ++p) panels.push_back(window_->Panel(p));
      panels.push_back(qobject_cast<FormPanel*>(window_->centralWidget()));
      for (FormPanel* panel : panels) {
        ASSERT_NE(panel, nullptr);
        const std::vector<Shown> shown = ShownOn(*panel);
        for (std::size_t i = 0; i < shown.size(); ++i) {
          EXPECT_TRUE(panel->rect().contains(shown[i].rect))
              << panel->objectName().toStdString() << ": " << shown[i].name.toStdString()
              << " is cut off at " << size.width() << "x" << size.height();
          for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i].rect.intersects(shown[j].rect))
                << panel->objectName().toStdString() << ": " << shown[i].name.toStdString()
                << " overlaps " << shown[j].name.toStdString();
          }
        }
        for (const QRect& frame : panel->FrameRects()) {
          EXPECT_TRUE(panel->rect().contains(frame)) << panel->objectName().toStdString();
        }
      }
    }
  }
}

// Edit -> Undo and Redo, greyed while there is nothing to undo or redo, with the shortcuts of
// every editor. A scene change empties the history, and the greyed items say so.
TEST_F(MainWindowTest, EditMenuUndoRedoFollowTheHistoryAndTheirShortcuts) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  QAction* undo = window_->MenuAction(QStringLiteral("menuUndo"));
  QAction* redo = window_->MenuAction(QStringLiteral("menuRedo"));
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
  EXPECT_EQ(redo->text(), QStringLiteral("Redo"));
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());

  MScrollBar* band = Fader(3);  // EQ1 of the music page, address 0
  const int start = Record(0, 0).GainCode;
  DragKnob(band, KnobCentre(band), QPoint(0, 12));
  const int dragged = Record(0, 0).GainCode;
  ASSERT_NE(dragged, start);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());

  QWindow* handle = window_->windowHandle();
  struct Step {
    QKeyCombination keys;
    int gain;
    bool canUndo, canRedo;
  };
  const Step steps[] = {
      {Qt::CTRL | Qt::Key_Z, start, false, true},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, dragged, true, false},
      {Qt::CTRL | Qt::Key_Z, start, false, true},
      {Qt::CTRL | Qt::Key_Y, dragged, true, false},
      {Qt::CTRL | Qt::Key_Y, dragged, true, false},  // nothing to redo: nothing happens
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(step.keys).toString().toStdString());
    QTest::keyClick(handle, step.keys.key(), step.keys.keyboardModifiers());
    EXPECT_EQ(Record(0, 0).GainCode, step.gain);
    EXPECT_EQ(band->Value(), step.gain) << "the fader shows it";
    EXPECT_EQ(undo->isEnabled(), step.canUndo);
    EXPECT_EQ(redo->isEnabled(), step.canRedo);
  }

  // SING -> DISCO -> SING: the history is gone, and the menu shows it.
  Click(Button("cmdBassMode", 1));
  Click(Button("cmdBassMode", 0));
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  QTest::keyClick(handle, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Record(0, 0).GainCode, dragged);
}

}  // namespace
}  // namespace halvo
