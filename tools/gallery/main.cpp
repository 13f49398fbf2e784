// halvo-gallery: renders every fader kind and layout, every button of the main window and every
// drop-down list, each normal, locked and pressed (plus the scene and mute colours), offscreen
// into one PNG for looking at the skin and the controls together.
//
//   halvo-gallery [out.png]        (default: gallery.png)
#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/control_model_view.h"
#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "controls/ui_fonts.h"

namespace halvo {
namespace {

constexpr int kLockedAddr = 100;  // hidden from the operator
constexpr int kSceneAddr = 101;   // a per-scene record
constexpr int kMutedAddr = 102;   // a mute parameter that is on
constexpr int kMargin = 12;
constexpr int kCaptionHeight = 16;

class GalleryModel final : public ControlModelView {
 public:
  bool AddressHidden(int addr) const override { return addr == kLockedAddr; }
  bool AutoModeControl() const override { return false; }
  bool PerMode(int addr) const override { return addr == kSceneAddr; }
  int CurrentMode() const override { return kSceneDisco; }
  int RecordValue(int addr) const override { return addr == kMutedAddr ? 1 : 0; }
  bool AppClosing() const override { return false; }
};

// The page panel face as the gallery's background, so controls sit on what they sit on.
class Canvas : public QWidget {
 public:
  struct Caption {
    QPoint at;
    QString text;
    bool heading;
  };
  std::vector<Caption> captions;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    static const QImage panel(QStringLiteral(":/skin/windows/frmEQ_panel.png"));
    if (panel.isNull()) {
      painter.fillRect(rect(), QColor(38, 40, 44));
    } else {
      for (int y = 0; y < height(); y += panel.height()) {
        for (int x = 0; x < width(); x += panel.width()) painter.drawImage(QPoint(x, y), panel);
      }
    }
    for (const Caption& c : captions) {
      QFont font = painter.font();
      font.setPixelSize(c.heading ? 14 : 10);
      font.setBold(c.heading);
      painter.setFont(font);
      painter.setPen(c.heading ? QColor(255, 210, 120) : QColor(200, 204, 210));
      painter.drawText(c.at, c.text);
    }
  }
};

void Press(QWidget* widget, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// Lays controls out in rows, left to right, wrapping at the canvas width.
class Flow {
 public:
  Flow(Canvas& canvas, int width) : canvas_(canvas), width_(width) {}

  void Heading(const QString& text) {
    NewRow();
    y_ += 8;
    canvas_.captions.push_back({QPoint(kMargin, y_ + 14), text, true});
    y_ += 22;
  }
  void Gap(int height) { y_ += height; }
  // Reserves a cell of the given size with a caption above it (or below); returns its top-left.
  QPoint Cell(QSize size, const QString& caption, bool captionBelow = false) {
    QFont font;
    font.setPixelSize(10);
    const int cellWidth = std::max(size.width(), QFontMetrics(font).horizontalAdvance(caption) + 4);
    if (x_ + cellWidth > width_ - kMargin && x_ > kMargin) NewRow();
    const QPoint at(x_, captionBelow ? y_ : y_ + kCaptionHeight);
    const int captionBase = captionBelow ? y_ + size.height() + 12 : y_ + 11;
    canvas_.captions.push_back({QPoint(x_, captionBase), caption, false});
    x_ += cellWidth + kMargin;
    rowHeight_ = std::max(rowHeight_, size.height() + kCaptionHeight);
    return at;
  }
  void NewRow() {
    if (rowHeight_ > 0) y_ += rowHeight_ + kMargin;
    x_ = kMargin;
    rowHeight_ = 0;
  }
  int Bottom() const { return y_ + rowHeight_ + kMargin; }

 private:
  Canvas& canvas_;
  int width_;
  int x_ = kMargin;
  int y_ = 0;
  int rowHeight_ = 0;
};

struct FaderSpec {
  QString name;
  QVariantMap bag;
  float value;
};

std::vector<FaderSpec> Faders() {
  return {
      {"kind 0 channel", {{"ScrollBarType", 0}}, 262},
      {"kind 8", {{"ScrollBarType", 8}}, 50},
      {"kind 1 strip", {{"ScrollBarType", 1}, {"LabelID", 105}}, 310},
      {"kind 1 tall", {{"ScrollBarType", 1}, {"EQNormalStyle", 1}, {"LabelID", 0}}, 180},
      {"kind 2 size 0",
       {{"ScrollBarType", 2}, {"HScrollSize", 0}, {"ValueType", 2}, {"MaxValue", 400}},
       135},
      {"kind 2 size 1",
       {{"ScrollBarType", 2}, {"HScrollSize", 1}, {"ValueType", 13}, {"MaxValue", 143}},
       0},
      {"kind 2 size 2",
       {{"ScrollBarType", 2}, {"HScrollSize", 2}, {"ValueType", 10}, {"MaxValue", 150}},
       150},
      {"kind 2 size 3",
       {{"ScrollBarType", 2}, {"HScrollSize", 3}, {"ValueType", 10}, {"MaxValue", 150}},
       80},
      {"kind 2 size 4",
       {{"ScrollBarType", 2}, {"HScrollSize", 4}, {"ValueType", 1}, {"MaxValue", 142}},
       60},
      {"kind 3", {{"ScrollBarType", 3}, {"ValueType", 11}, {"MaxValue", 1200}}, 480},
      {"kind 4", {{"ScrollBarType", 4}, {"ValueType", 12}, {"MaxValue", 400}}, 200},
      {"kind 5 knob", {{"ScrollBarType", 5}, {"MaxValue", 100}}, 70},
      {"kind 6", {{"ScrollBarType", 6}}, 60},
      {"kind 7 type 10", {{"ScrollBarType", 7}, {"ValueType", 10}, {"MaxValue", 150}}, 100},
      {"kind 7 type 0", {{"ScrollBarType", 7}}, 20},
  };
}

struct ButtonSpec {
  QString name;
  int actionType;
  QString ids;
  bool disabledRefresh;
};

std::vector<ButtonSpec> Buttons() {
  std::vector<ButtonSpec> list = {
      {"MyMute", 0, "142,143", false},     {"MyBTN 0", 4, "142,143", false},
      {"MyBTN 2", 0, "380,381", false},    {"MyBTN 3", 0, "378,379", false},
      {"SingleMute", 0, "292,293", false},
  };
  const char* tabs[] = {"158,159", "160,161",     "162,163,385", "164,165",
                        "166,167", "170,171,386", "168,169",     "172,173"};
  for (int i = 0; i < 8; ++i) {
    list.push_back({QStringLiteral("cmdPage %1").arg(i), 2, tabs[i], i == 2 || i == 5});
  }
  const std::vector<ButtonSpec> rest = {
      {"cmdRecordPage", 1, "174,175,387", true},
      {"OptionInput", 2, "218,219,388", false},
      {"Command3 0", 2, "289,288", false},
      {"Command3 1", 2, "287,286", false},
      {"Command3 2", 2, "291,290", false},
      {"cmdBassMode 0", 2, "282,283", false},
      {"cmdBassMode 1", 2, "280,281", false},
      {"cmdBassAutoControl", 3, "142,143", false},
      {"cmdBassAutoControl2 0", 0, "298,299", false},
      {"cmdBassAutoControl2 1", 0, "296,297", false},
      {"cmdModeCopy", 1, "284,285", false},
      {"cmdReset", 1, "188,189", false},
      {"cmdByPass", 0, "190,191", false},
      {"cmdUndo", 1, "194,195", false},
      {"cmdRedo", 1, "192,193", false},
      {"cmdLoad", 1, "389,390", false},
      {"cmdSaveDevice", 1, "391,392", false},
      {"cmdMinForm", 1, "216,217", false},
      {"cmdPreShow", 2, "240,241,242,243,244,245,246,247,248,249,250", false},
      {"cmdConnectStatus", 2, "361,362,359", false},
      {"MBtnFlag2", 1, "312,313", true},
  };
  list.insert(list.end(), rest.begin(), rest.end());
  return list;
}

class Gallery {
 public:
  explicit Gallery(int width) : flow_(canvas_, width) { canvas_.resize(width, 4000); }

  void Build() {
    flow_.Heading(QStringLiteral(
        "Faders: normal / locked / pressed (mute held or knob lit) / DISCO or muted"));
    for (const FaderSpec& spec : Faders()) {
      for (int variant = 0; variant < 4; ++variant) AddFader(spec, variant);
      flow_.NewRow();
    }
    flow_.Heading(QStringLiteral("Buttons: state 0 / pressed / locked / disabled"));
    for (const ButtonSpec& spec : Buttons()) {
      for (int variant = 0; variant < 4; ++variant) AddButton(spec, variant);
    }
    flow_.Heading(QStringLiteral("Drop-downs: normal / locked / pressed with the list open"));
    for (int showType = 0; showType <= 7; ++showType) {
      // The gallery is taller than the offscreen screen, so lists open above their control:
      // leave room for the longest one.
      flow_.Gap(140);
      for (int variant = 0; variant < 3; ++variant) AddCombo(showType, variant);
      flow_.NewRow();
    }
    canvas_.resize(canvas_.width(), flow_.Bottom() + 160);
  }

  QImage Render() {
    canvas_.show();
    QApplication::processEvents();
    for (MScrollBar* f : faders_) f->BkGround_Init();
    for (MBtnFlag* b : buttons_) b->BkGround_Init();
    for (MComboBox* c : combos_) c->BkGround_Init();
    for (const auto& step : afterInit_) step();
    QApplication::processEvents();
    QImage image = canvas_.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Open lists are tool windows of their own; paint them where they stand on the canvas.
    QPainter painter(&image);
    for (MComboBox* c : combos_) {
      if (!c->DroppedDown()) continue;
      const QPoint at = c->List()->pos() - canvas_.mapToGlobal(QPoint(0, 0));
      painter.drawImage(at, c->List()->grab().toImage());
    }
    return image;
  }

 private:
  void AddFader(const FaderSpec& spec, int variant) {
    auto* fader = new MScrollBar(&canvas_, &model_);
    fader->ReadProperties(spec.bag);
    static const char* names[] = {"", " locked", " pressed", " DISCO/muted"};
    fader->move(flow_.Cell(fader->size(), spec.name + QLatin1String(names[variant])));
    fader->SetValue(spec.value);
    const bool hasMute = fader->Kind() == FaderKind::kChannel || fader->HScrollSize() == 3;
    if (variant == 1) fader->SetAddr(kLockedAddr);
    if (variant == 3) {
      fader->SetAddr(kSceneAddr);
      fader->SetMuteRAMindex(kMutedAddr);
    }
    if (variant == 2 && !hasMute) fader->SetForceShowFocus(true);
    faders_.push_back(fader);
    if (variant == 2 && hasMute) {
      const QPoint mute = fader->Kind() == FaderKind::kChannel ? QPoint(19, 165) : QPoint(145, 10);
      afterInit_.push_back([fader, mute] { Press(fader, mute); });
    }
  }

  void AddButton(const ButtonSpec& spec, int variant) {
    auto* button = new MBtnFlag(&canvas_, &model_);
    button->ReadProperties({{"ActionType", spec.actionType},
                            {"PngIndexStr", spec.ids},
                            {"SpecialFeature", spec.disabledRefresh ? "DisabledRefresh" : "0"}});
    static const char* names[] = {"", " held", " locked", " disabled"};
    button->move(flow_.Cell(button->size(), spec.name + QLatin1String(names[variant])));
    if (variant == 2) button->SetAddr(kLockedAddr);
    if (variant == 3) button->SetInputEnabled(false);
    buttons_.push_back(button);
    if (variant == 1) {
      const QPoint at(button->width() - 2, button->height() / 2);
      afterInit_.push_back([button, at, spec] {
        if (spec.actionType == MBtnFlag::kPush) {
          button->SetValue(1);  // the window sets the state of a plain push button
        } else {
          Press(button, at);
        }
      });
    }
  }

  void AddCombo(int showType, int variant) {
    auto* combo = new MComboBox(&canvas_, &model_);
    combo->ReadProperties({{"ShowType", showType}});
    static const char* names[] = {"", " locked", " open"};
    combo->move(flow_.Cell(
        combo->size(),
        QStringLiteral("ShowType %1%2").arg(showType).arg(QLatin1String(names[variant])), true));
    combo->SetValue(variant == 2 ? 1 : combo->Items().size() - 1);
    if (variant == 1) combo->SetAddr(kLockedAddr);
    combos_.push_back(combo);
    if (variant == 2) afterInit_.push_back([combo] { Press(combo, QPoint(40, 10)); });
  }

  GalleryModel model_;
  Canvas canvas_;
  Flow flow_;
  std::vector<MScrollBar*> faders_;
  std::vector<MBtnFlag*> buttons_;
  std::vector<MComboBox*> combos_;
  std::vector<std::function<void()>> afterInit_;
};

}  // namespace
}  // namespace halvo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Text draws with the shipped faces, whatever fonts the machine has.
  halvo::UseUiFontAsApplicationFont();
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery.png");
  halvo::Gallery gallery(1200);
  gallery.Build();
  const QImage image = gallery.Render();
  if (!image.save(out)) {
    qCritical().noquote() << "cannot write" << out;
    return 1;
  }
  qInfo().noquote() << "wrote" << out << image.width() << "x" << image.height();
  return 0;
}
