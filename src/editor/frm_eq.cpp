// frmEQ: construction, start-up, timers, first activation and geometry. The controls and
// menus are in frm_eq_controls.cpp, the link as the session shows it in frm_eq_session.cpp, the
// close sequence in frm_eq_close.cpp.

#include "editor/frm_eq.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <string>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "controls/progress_bar.h"
#include "editor/connection_log_window.h"
#include "editor/form_panel.h"
#include "editor/link_status_line.h"
#include "link/device_link.h"
#include "link/prompts.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "response/graph_widget.h"
#include "session/processor_session.h"

namespace halvo {

namespace {

// Page panels take the presses that land on them; strips and the client area pass them on to
// the window, whose surface they are (the sizing band above the lower edge lies on them).
class PagePanel : public FormPanel {
 public:
  using FormPanel::FormPanel;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (Style() == u"panel") {
      event->accept();
    } else {
      event->ignore();
    }
  }
};

WidgetFactories Factories(const ControlModelView& view) {
  WidgetFactories f;
  f[QStringLiteral("MScrollBar")] = [&view](const FormControl&, QWidget* parent) -> QWidget* {
    return new MScrollBar(parent, &view);
  };
  f[QStringLiteral("MBtnFlag")] = [&view](const FormControl&, QWidget* parent) -> QWidget* {
    return new MBtnFlag(parent, &view);
  };
  f[QStringLiteral("MComboBox")] = [&view](const FormControl&, QWidget* parent) -> QWidget* {
    return new MComboBox(parent, &view);
  };
  f[QStringLiteral("CProgressBar")] = [](const FormControl&, QWidget* parent) -> QWidget* {
    return new CProgressBar(parent);
  };
  f[QStringLiteral("LinkStatus")] = [](const FormControl&, QWidget* parent) -> QWidget* {
    return new LinkStatusLine(parent);
  };
  f[QStringLiteral("Panel")] = [](const FormControl& row, QWidget* parent) -> QWidget* {
    auto* panel = new PagePanel(parent);
    panel->SetStyle(row.name == u"PictureMode" ? QStringLiteral("panel") : QStringLiteral("strip"));
    return panel;
  };
  return f;
}

}  // namespace

frmEQ::frmEQ(Services services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      modelView_(services_.model, &services_.appClosing),
      curves_(services_.model, *this),
      edits_(services_.model, *this, &curves_) {
  setObjectName(QStringLiteral("frmEQ"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  SetCaption(kOfflineCaption);
  SetupTimers();
  WireUndo();
  Load();
}

void frmEQ::WireUndo() {
  UndoHistory::Callbacks callbacks;
  callbacks.Online = [this] { return Online(); };
  callbacks.Send = [this](int address) { return SendWriteParameter(address); };
  callbacks.RestartBurstTimer = [this] {
    editBurstTimer_.stop();
    editBurstTimer_.start();
  };
  // The restore's sends wait with the event loop running; the user cannot edit meanwhile.
  callbacks.Busy = [this](bool busy) { SetMainEnabled(!busy); };
  callbacks.Refresh = [this] { RefreshPageControls(); };
  callbacks.Changed = [this] { UpdateUndoActions(); };
  services_.undo.SetCallbacks(std::move(callbacks));
}

frmEQ::~frmEQ() {
  if (sizingCursorShown_) QApplication::restoreOverrideCursor();
  // The controls and the graph go before the window's timers, which the graph borrows.
  delete takeCentralWidget();
  graph_ = nullptr;
}

// Start-up order of the window's load.
void frmEQ::Load() {
  SetStartGeometry();
  if (!services_.presetFolder.isEmpty()) {
    std::string error;
    EnsurePresetFolder(std::filesystem::path(services_.presetFolder.toStdString()), error);
  }
  if (!BuildControls()) return;
  InitializeParamModel(services_.model);  // value tables, default image, item counts, page 0
  BindControls();
  services_.model.state.CurrentPage = 0;
  // Only page 0 is shown at first: the other pages' controls take their backgrounds and
  // their images when their page is first shown, not before the window's first paint.
  for (std::size_t p = 1; p < pagePanels_.size(); ++p) {
    if (pagePanels_[p] != nullptr) pagePanels_[p]->hide();
  }
  services_.undo.ClearUndoHistory();
  edgeHoverTimer_.start();
}

void frmEQ::SetupTimers() {
  struct Spec {
    QTimer* timer;
    int interval;
    bool singleShot;
  };
  const Spec specs[] = {{&deferredCloseTimer_, 700, false}, {&edgeHoverTimer_, 150, false},
                        {&editBurstTimer_, 1000, false},    {&wheelForwardTimer_, 10, true},
                        {&idleFadeTimer_, 700, false},      {&fadeStepTimer_, 70, false},
                        {&redrawTimer_, 1, true},           {&longPressTimer_, 50, false}};
  for (const Spec& s : specs) {
    s.timer->setInterval(s.interval);
    s.timer->setSingleShot(s.singleShot);
  }
  connect(&deferredCloseTimer_, &QTimer::timeout, this, &frmEQ::DeferredCloseTick);
  connect(&edgeHoverTimer_, &QTimer::timeout, this, &frmEQ::EdgeHoverTick);
  connect(&editBurstTimer_, &QTimer::timeout, this, [this] { services_.undo.BurstTimeout(); });
  // redrawTimer, idleFadeTimer, fadeStepTimer, longPressTimer and wheelForwardTimer are lent to the
  // graph, which sets them up and handles their ticks.
}

// Left edge at 1000 twips, 980 wide, and half of the screen height above 520 added to the
// height; the top stays centred on the screen.
void frmEQ::SetStartGeometry() {
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen != nullptr ? screen->geometry().height() : kMinimumHeight;
  const int height = kMinimumHeight + std::max(0, screenHeight - kMinimumHeight) / 2;
  const int top = std::max(0, (screenHeight - height) / 2);
  setGeometry(TwipsToPixels(1000), top, kMinimumWidth, height);
}

bool frmEQ::BuildControls() {
  const FormParseResult parsed = LoadFormTable(QStringLiteral(":/forms/frmEQ.form"));
  if (!parsed.table) {
    loadError_ = parsed.error;
    return false;
  }
  table_ = *parsed.table;
  client_ = new PagePanel(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->SetStyle(QStringLiteral("client"));
  setCentralWidget(client_);
  WidgetFactories factories = Factories(modelView_);
  factories[QStringLiteral("Graph")] = [this](const FormControl&, QWidget* parent) -> QWidget* {
    GraphTimers timers{&redrawTimer_, &longPressTimer_, &idleFadeTimer_, &fadeStepTimer_,
                       &wheelForwardTimer_};
    graph_ = new ResponseGraph(services_.model, curves_, *this, parent, timers);
    return graph_;
  };
  QString error;
  if (!BuildForm(table_, client_, factories, &widgets_, &error)) {
    loadError_ = QStringLiteral("frmEQ.form: ") + error;
    return false;
  }
  CollectControls();
  ConnectControls();
  BuildMenus();
  client_->installEventFilter(this);
  titleStrip_->installEventFilter(this);
  LayoutClient();
  return true;
}

// ---- first activation ----

void frmEQ::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstActivation_ && Loaded()) StartPageInit();
}

void frmEQ::BkGroundInitAll() {
  widgets_.ForEach([](const FormControl&, QWidget* w) {
    if (auto* control = qobject_cast<SkinnedControl*>(w)) control->BkGround_Init();
  });
}

void frmEQ::StartPageInit() {
  if (firstActivation_ || !Loaded()) return;
  firstActivation_ = true;
  LayoutClient();
  // The skinned controls capture their backgrounds once the panels are in place.
  BkGroundInitAll();
  const EditorState& st = services_.model.state;
  for (MScrollBar* f : faders_) {
    if (f == nullptr) continue;
    const int a = f->Addr();
    if ((a >= st.PageFirstAddress[0] && a <= st.PageLastAddress[0]) || a >= kFirstSharedAddress)
      f->Refresh();
  }
  for (int i = 0; i < 3; ++i) {
    if (MScrollBar* f = Fader(i)) {
      if (const ParamRecord* r = services_.model.store.At(f->Addr(), kSlotSing)) {
        f->SetValue(static_cast<float>(r->Value));
      }
    }
  }
  // Page 0 shown through the page selection, so that its panel is the one visible and the
  // device-wide buttons show the store as well; it rebuilds and draws the page's curve
  // (RefreshPageControls) and highlights the selected point's fader.
  ShowPage(0);
  if (QWindow* handle = windowHandle()) {
    handle->installEventFilter(this);
    keyPreviewWindow_ = handle;
  }
}

// ---- geometry ----

void frmEQ::LayoutClient() {
  if (client_ == nullptr || graph_ == nullptr) return;
  const int width = client_->width();
  const int height = client_->height();
  const int panelBottom = pagePanels_[0] != nullptr ? pagePanels_[0]->geometry().bottom() + 1 : 322;
  const int graphWidth = std::max(1, width - 15);
  const int graphHeight = std::max(1, height - 355);
  // The graph takes its new size in its own resize handling (SetGraphSize, buffers,
  // columns); while the user drags the window's edge it redraws at once, so the curves follow.
  graph_->setGeometry(graph_->x(), panelBottom + 2, graphWidth, graphHeight);
  const int stripTop = graph_->geometry().bottom() + 1;
  if (bottomStrip_ != nullptr) {
    bottomStrip_->setGeometry(graph_->x(), stripTop, graphWidth, std::max(1, height - stripTop));
  }
  if (titleStrip_ != nullptr) titleStrip_->resize(std::max(1, width - 13), titleStrip_->height());
  // The window system's resize loop may keep the button's release to itself.
  if (QGuiApplication::mouseButtons() == Qt::NoButton) windowDragActive_ = false;
  if (windowDragActive_) {
    curves_.RebuildCurve(true);
    graph_->DrawGraph();
  }
}

bool frmEQ::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    LayoutClient();
    if (firstActivation_) {
      // Controls anchored to a strip's right edge moved: their backgrounds are taken again.
      for (FormPanel* strip : {titleStrip_, bottomStrip_}) {
        if (strip == nullptr) continue;
        for (auto* b : strip->findChildren<MBtnFlag*>(Qt::FindDirectChildrenOnly)) {
          b->BkGround_Init();
        }
      }
    }
  } else if (watched == titleStrip_ && event->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::LeftButton && windowHandle() != nullptr) {
      windowHandle()->startSystemMove();
      return true;
    }
  } else if (watched == keyPreviewWindow_ && event->type() == QEvent::KeyPress) {
    // Key preview: every key typed in this window passes here once, before the focused
    // control, and still reaches that control afterwards.
    ShortcutKey(static_cast<QKeyEvent*>(event)->text());
  }
  return QMainWindow::eventFilter(watched, event);
}

namespace {
// The captions the link sets (LinkState), for the catalogue.
[[maybe_unused]] constexpr const char* kLinkCaptions[] = {
    QT_TRANSLATE_NOOP("halvo::frmEQ", "Orvane Entertainment - online"),
    QT_TRANSLATE_NOOP("halvo::frmEQ", "Orvane Entertainment - offline"),
    QT_TRANSLATE_NOOP("halvo::frmEQ", "Orvane Entertainment - offline mode"),
};
}  // namespace

void frmEQ::SetCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(tr(qUtf8Printable(caption)));
}

void frmEQ::changeEvent(QEvent* event) {
  // Every widget hears of a switch itself; the menus' captions and the window's live here.
  if (event->type() == QEvent::LanguageChange) {
    RetranslateMenus();
    setWindowTitle(tr(qUtf8Printable(caption_)));
  }
  QMainWindow::changeEvent(event);
}

// ---- about and minimise ----

void frmEQ::ShowAbout() {
  // The product name and the version stay as they are; only the word between them is said.
  const QString text = tr("HalvoEN Version %1").arg(QStringLiteral(HALVO_VERSION));
  services_.prompts.Message(text, PromptIcon::Warning, tr(qUtf8Printable(kAboutTitle)));
}

void frmEQ::MinimizeClicked() { showMinimized(); }

}  // namespace halvo
