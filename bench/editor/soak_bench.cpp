// Soak: random edits of a user against the in-process virtual processor on a poor link, then
// the check that none was lost.
//
//   RandomEditsOnAPoorLink   10,000 edits: fader steps by arrow key (half), drags of the graph's
//                            points (a fifth), mute buttons (a fifth), scene switches (a tenth),
//                            with a page change every 40 edits. The processor drops 1% of its
//                            replies, sends 0.5% with a wrong checksum and answers every report
//                            0..20 ms late. The editor's own timers run in real time.
//
// Counters: edits_per_s; writes (WriteParameter requests the processor received, repeats
// included: an edit that changes nothing sends nothing); retries (attempts after a request's
// first); dropped and corrupted replies; lost_links (time-out warnings); edited_addresses
// (addresses the processor was told); differing (records of the store that differ from the
// processor's image at the end: every one is a lost edit, 0 is required; the run is marked as
// an error otherwise).
//
// HALVO_SOAK_EDITS and HALVO_SOAK_SEED change the number of edits and the seed. Run with
// QT_QPA_PLATFORM=offscreen (set here when unset).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "bench_main.h"
#include "controls/mbtnflag.h"
#include "controls/mscrollbar.h"
#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "image_records.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "params/device_addresses.h"
#include "params/model.h"
#include "response/graph_renderer.h"
#include "response/graph_widget.h"
#include "run_until.h"

namespace {

using namespace halvo;

class CountingPrompts : public Prompts {
 public:
  void Message(const QString& text, PromptIcon, const QString&) override { messages << text; }
  void Notice(const QString& text, PromptIcon, const QString&) override { notices << text; }
  bool Question(const QString&, PromptIcon, const QString&) override { return false; }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
  QStringList messages;
  QStringList notices;
};

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

// Records a full read covers where the store and the processor's current mode differ; the
// first few are listed on stderr.
int DifferingRecords(ParamModel& model, VirtualProcessor& processor) {
  const int mode = processor.DeviceMode();
  const auto differing = test::DifferingRecords(
      model.state, [&model](int a, int slot) { return model.store.At(a, slot); },
      [&processor, mode](int a, int slot) { return processor.Record(mode, slot, a); });
  for (std::size_t i = 0; i < std::min<std::size_t>(differing.size(), 10); ++i) {
    const auto [a, slot] = differing[i];
    const ParamRecord& mine = *model.store.At(a, slot);
    const ParamRecord& theirs = *processor.Record(mode, slot, a);
    std::fprintf(stderr,
                 "differs: address %d slot %d: store value %d freq %d gain %d q %d, "
                 "processor value %d freq %d gain %d q %d\n",
                 a, slot, mine.Value, mine.FreqIndex, mine.GainCode, mine.QIndex, theirs.Value,
                 theirs.FreqIndex, theirs.GainCode, theirs.QIndex);
  }
  return static_cast<int>(differing.size());
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

class Soak {
 public:
  explicit Soak(std::uint32_t seed) : random_(seed) {
    EditorOptions options;
    options.demo = true;
    options.presetFolder = folder_.path();
    session_ = std::make_unique<EditorSession>(options, &prompts_);
    Window().show();
    processor().SeedFaults(seed);
    QObject::connect(&session_->Link(), &DeviceLink::RequestSent, &Window(),
                     [this](DeviceCommand, int attempt) { retries += attempt > 1 ? 1 : 0; });
    processor().SetObserver([this](const ProcessorRequest& request, std::span<const std::uint8_t>) {
      if (request.checksumOk &&
          request.command == static_cast<std::uint8_t>(DeviceCommand::WriteParameter)) {
        edited.insert(request.b * kPageSize + request.c);
      }
    });
  }

  frmEQ& Window() { return session_->MainWindow(); }
  VirtualProcessor& processor() { return *session_->DemoProcessor(); }

  bool Idle() {
    LinkState& state = session_->Supervision();
    return state.Online() && !state.BulkReadPending() && !session_->Bulk().Running() &&
           !session_->Link().Busy() && Window().centralWidget()->isEnabled() &&
           (Window().Graph() == nullptr ||
            Window().Graph()->PendingSendPoint() == ResponseGraph::kNoPendingSend);
  }

  bool ComeOnline() {
    return test::RunUntil(
        [this] { return processor().RequestCount(DeviceCommand::ReadStatus) > 0 && Idle(); },
        30000);
  }

  void PoorLink() {
    ProcessorFaults& f = processor().Faults();
    f.dropChance = 0.01;
    f.corruptChance = 0.005;
    f.latencyJitterMs = 20;
  }

  void Edit(int index) {
    if (index % 40 == 0) ClickPage();
    const int kind = Draw(10);
    if (kind < 5) {
      StepFader();
    } else if (kind < 7) {
      DragGraphPoint();
    } else if (kind < 9) {
      ClickMute();
    } else {
      Click(Window().Button(QStringLiteral("cmdBassMode"), Draw(2)));
    }
    QApplication::processEvents();
  }

  bool Settle() {
    return test::RunUntil([this] { return Idle(); }, 60000);
  }

  int Differing() { return DifferingRecords(session_->Model(), processor()); }

  int retries = 0;
  std::set<int> edited;
  CountingPrompts prompts_;

 private:
  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  template <typename T>
  T* Pick(const std::vector<T*>& from) {
    if (from.empty()) return nullptr;
    return from[static_cast<std::size_t>(Draw(static_cast<int>(from.size())))];
  }

  static bool Usable(QWidget* w) { return w != nullptr && w->isVisible() && w->isEnabled(); }

  void Click(MBtnFlag* button) {
    if (!Usable(button)) return;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }

  void ClickPage() { Click(Window().Button(QStringLiteral("cmdPage"), Draw(8))); }

  void StepFader() {
    std::vector<MScrollBar*> faders;
    for (int i = 0; i < frmEQ::kFaderCount; ++i) {
      MScrollBar* f = Window().Fader(i);
      if (Usable(f) && f->Addr() >= 0) faders.push_back(f);
    }
    if (MScrollBar* f = Pick(faders)) {
      QTest::keyClick(f, Draw(2) == 0 ? Qt::Key_Up : Qt::Key_Down);
    }
  }

  void ClickMute() {
    std::vector<MBtnFlag*> mutes;
    for (const char* name : {"MyMute", "SingleMute"}) {
      for (int i = 0; i < 32; ++i) {
        MBtnFlag* b = Window().Button(QString::fromLatin1(name), i);
        if (Usable(b)) mutes.push_back(b);
      }
    }
    Click(Pick(mutes));
  }

  void DragGraphPoint() {
    ResponseGraph* graph = Window().Graph();
    if (!Usable(graph) || graph->Markers().empty()) return;
    const std::vector<GraphMarker>& markers = graph->Markers();
    const QPoint from =
        markers[static_cast<std::size_t>(Draw(static_cast<int>(markers.size())))].centre;
    const QPoint by(Draw(81) - 40, Draw(41) - 20);
    SendMouse(graph, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 3; ++step) {
      SendMouse(graph, QEvent::MouseMove, from + by * step / 3, Qt::LeftButton);
      QApplication::processEvents();
    }
    SendMouse(graph, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
  }

  QTemporaryDir folder_;
  std::mt19937 random_;
  std::unique_ptr<EditorSession> session_;
};

void RandomEditsOnAPoorLink(benchmark::State& state) {
  const int edits = EnvInt("HALVO_SOAK_EDITS", 10000);
  const auto seed = static_cast<std::uint32_t>(EnvInt("HALVO_SOAK_SEED", 1));
  for (auto _ : state) {
    Soak soak(seed);
    if (!soak.ComeOnline()) {
      state.SkipWithError("the editor did not come online");
      break;
    }
    soak.PoorLink();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < edits; ++i) soak.Edit(i);
    const bool settled = soak.Settle();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const int differing = soak.Differing();
    state.counters["edits_per_s"] = edits / seconds;
    state.counters["writes"] = soak.processor().RequestCount(DeviceCommand::WriteParameter);
    state.counters["retries"] = soak.retries;
    state.counters["dropped"] = soak.processor().DroppedReplies();
    state.counters["corrupted"] = soak.processor().CorruptedReplies();
    state.counters["lost_links"] = static_cast<double>(soak.prompts_.notices.size());
    state.counters["edited_addresses"] = static_cast<double>(soak.edited.size());
    state.counters["differing"] = differing;
    if (!settled) state.SkipWithError("the link did not settle after the edits");
    if (differing != 0) state.SkipWithError("edits were lost");
  }
}
BENCHMARK(RandomEditsOnAPoorLink)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return halvo::bench::RunBenchmarksIn<QApplication>(argc, argv); }
