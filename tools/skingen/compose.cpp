#include "compose.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <functional>

#include "controls/skin_drawing.h"
#include "controls/skin_image_cache.h"
#include "controls/skin_palette.h"
#include "paint_kit.h"

namespace halvo::skingen {

namespace {

constexpr QRgb kText = 0xFFDDDDDD;
constexpr QRgb kTextLocked = 0xFF888888;

// Runs `draw` with the painter's origin at the control's top-left corner and clipped to it.
void At(QPainter& p, int x, int y, QSize size, const std::function<void()>& draw) {
  p.save();
  p.translate(x, y);
  p.setClipRect(QRect(QPoint(0, 0), size));
  draw();
  p.restore();
}

void PanelLabel(QPainter& p, int x, int y, const QString& text) {
  p.save();
  QFont font = LegendFont(11, false);
  p.setFont(font);
  p.setPen(Rgb(skin::kLabel));
  p.drawText(QPoint(x, y), text);
  p.restore();
}

void GroupFrame(QPainter& p, QRect r, const QString& title) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Rgb(skin::kGroupFrame), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  QFont font = LegendFont(10, true);
  p.setFont(font);
  p.setPen(Rgb(skin::kGroupTitle));
  p.drawText(QPoint(r.left() + 8, r.top() + 13), title);
  p.restore();
}

struct StripState {
  int position = 240;  // 0..360, 240 = 0 dB
  int qType = 0;
  bool disco = false;
  bool locked = false;
  bool bypassed = false;
  bool focus = false;
  QString freq = QStringLiteral("1000");
  QString q = QStringLiteral("0.71");
};

// Equaliser strip (kind 1), e = tall variant.
void Strip(QPainter& p, int e, const StripState& s) {
  const int travel = 95 + 27 * e;
  const qreal centre = 18 + (360 - s.position) * travel / 360.0;
  DrawSkinImage(p, e ? 374 : 113, 0, 0);
  const bool grey = s.locked || s.bypassed;
  const int fill = grey ? (e ? 377 : 272) : s.disco ? (e ? 376 : 276) : (e ? 375 : 112);
  DrawSkinFillVertical(p, fill, centre);
  DrawSkinImage(p, s.qType == 0 ? (s.locked ? 300 : 129) : 130, 0, 60);
  DrawSkinImage(p, s.qType == 1 ? (s.locked ? 301 : 131) : 132, 0, 78);
  DrawSkinImage(p, s.qType == 2 ? (s.locked ? 302 : 133) : 134, 0, 96);
  const int knob = s.focus && !grey ? 270 : s.locked ? 107 : 102;
  DrawSkinImage(p, knob, 16, centre - 8);
  const QRgb text = s.locked ? kTextLocked : kText;
  const QString gain = QString::number((s.position + 10 - 250) / 10.0, 'f', 1);
  DrawSkinText(p, gain, text, QPoint(8, 125 + 33 * e), 4);
  DrawSkinText(p, s.q, text, QPoint(5, 151 + 39 * e), 5);
  DrawSkinText(p, s.freq, text, QPoint(9, 138 + 36 * e), 4);
  DrawSkinImage(p, s.bypassed ? 295 : 294, 17, 166 + 42 * e);
}

// Channel fader (kind 0 with its mute key, kind 8 without).
void Channel(QPainter& p, int kind, int position, int maxValue, const QString& text, int mute,
             bool locked) {
  const qreal centre = 26 + (maxValue - position) * 123.0 / maxValue;
  DrawSkinImage(p, 104, 0, 2);
  DrawSkinImage(p, 269, kind == 8 ? 15 : 22, 160);
  if (!locked) DrawSkinFillVertical(p, 103, centre);
  DrawSkinImage(p, locked ? 107 : 102, 24, centre - 11);
  DrawSkinText(p, text, locked ? kTextLocked : kText, QPoint(kind == 8 ? 23 : 30, 160), 2);
  if (kind == 0) DrawSkinImage(p, mute, 13, 161);
}

struct Slider {
  int hScrollSize;
  int position;
  int maxValue;
  QString text;
  int fill;  // fill image chosen by state
  bool locked = false;
  int mute = 0;  // mute key image for HScrollSize 3
};

// Horizontal slider of kind 2 with its layout.
void Horizontal(QPainter& p, const Slider& s) {
  const bool wide = s.hScrollSize <= 1;
  const int x0 = wide ? 12 : 7;
  const int y0 = wide ? 16 : 2;
  const qreal centre = x0 + s.position * 122.0 / s.maxValue;
  QPoint text;
  switch (s.hScrollSize) {
    case 0:
      DrawSkinImage(p, 135, 0, 0);
      DrawSkinImage(p, 382, 66, 0);
      text = {72, 1};
      break;
    case 1:
      DrawSkinImage(p, 135, 0, 0);
      DrawSkinImage(p, 382, 37, 0);
      text = {43, 1};
      break;
    case 2:
      DrawSkinImage(p, 140, 0, 0);
      DrawSkinImage(p, 269, 138, 4);
      text = {143, 4};
      break;
    case 3:
      DrawSkinImage(p, 140, 0, 0);
      DrawSkinImage(p, 269, 150, 4);
      text = {154, 4};
      break;
    default:
      DrawSkinImage(p, 140, 0, 0);
      DrawSkinImage(p, 382, 138, 4);
      text = {143, 4};
  }
  DrawSkinFillHorizontal(p, s.fill, centre);
  DrawSkinImage(p, s.locked ? 108 : 137, centre - 7.5, y0);
  DrawSkinText(p, s.text, s.locked ? kTextLocked : kText, text, 3);
  if (s.hScrollSize == 3) DrawSkinImage(p, s.mute, 140, 5);
}

QSize HorizontalSize(int hScrollSize) {
  switch (hScrollSize) {
    case 0:
    case 1:
      return {150, 40};
    case 2:
    case 4:
      return {170, 30};
    default:
      return {180, 26};
  }
}

// The always-visible level fader (kind 6).
void Common(QPainter& p, int position, bool muted) {
  const qreal centre = 8 + position * 120.0 / 80;
  DrawSkinImage(p, 220, 0, 0);
  DrawSkinImage(p, 101, 137, 4);
  DrawSkinFillHorizontal(p, muted ? 274 : 221, centre);
  DrawSkinImage(p, 383, centre - 7.5, 2);
  DrawSkinText(p, QString::number(position), kText, QPoint(140, 6), 2);
}

void Rotary(QPainter& p, int position, int maxValue) {
  qreal angle = position * 266.0 / maxValue - 133;
  if (angle < 0) angle += 360;
  DrawSkinImage(p, 382, 36, 120);
  DrawSkinImage(p, 182, 0, 0, angle);
  DrawSkinText(p, QString::number(position), kText, QPoint(45, 120), 2);
}

struct DropDown {
  int showType;
  int value;
  bool pressed = false;
  bool veiled = false;
};

QSize DropDownSize(int showType) {
  if (showType <= 1) return {138, 21};
  if (showType == 7) return {70, 21};
  return {87, 20};
}

void Combo(QPainter& p, const DropDown& d) {
  switch (d.showType) {
    case 0:
    case 1:
      DrawSkinImage(p, 150, 3, 0);
      DrawSkinImage(p, (d.showType == 0 ? 153 : 224) + d.value, 6, 6);
      DrawSkinImage(p, d.pressed ? 152 : 151, 117, d.pressed ? 7 : 5);
      break;
    case 7:
      DrawSkinImage(p, 393, 0, 0);
      DrawSkinImage(p, 229 + d.value, 0, 0);
      DrawSkinImage(p, 394, 54, d.pressed ? 3 : 2);
      break;
    default: {
      const int first[] = {0, 0, 229, 318, 363, 365, 369};
      DrawSkinImage(p, 384, 0, 0);
      DrawSkinImage(p, first[d.showType] + d.value, 0, d.showType == 3 ? 4 : 0);
      DrawSkinImage(p, d.pressed ? 228 : 227, 74, d.pressed ? 8 : 6);
    }
  }
  if (d.veiled) DrawSkinImage(p, 316, 0, 0);
}

void Button(QPainter& p, int x, int y, int id) { DrawSkinImage(p, id, x, y); }

}  // namespace

QImage ComposeControls() {
  const SkinImageCache& cache = SkinImageCache::Instance();
  QImage image(980, 760, QImage::Format_ARGB32_Premultiplied);
  image.fill(Rgb(skin::kWindow));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // ---- a page-0 panel: fifteen tall strips in assorted states, the high-pass group ----
  const QImage panel(QStringLiteral(":/skin/windows/frmEQ_panel.png"));
  const QPoint page0(10, 10);
  p.drawImage(page0, panel);
  const int gains[] = {300, 280, 260, 240, 220, 200, 240, 260, 240, 310, 240, 120, 240, 350, 240};
  const char* freqs[] = {"31.5", "50",   "80",   "125",  "200",  "315",   "500",  "800",
                         "1250", "2000", "3150", "5000", "8000", "12500", "20200"};
  for (int band = 0; band < 15; ++band) {
    StripState s;
    s.position = gains[band];
    s.freq = QString::fromLatin1(freqs[band]);
    s.focus = band == 3;
    s.disco = band == 5 || band == 6;
    s.locked = band == 7 || band == 8;
    s.bypassed = band == 11;
    s.qType = band == 0 ? 1 : band == 14 ? 2 : 0;
    if (s.qType != 0) s.q = QStringLiteral("0.60");
    const int x = page0.x() + (460 + band * 760) / 15;
    const int y = page0.y() + 220 / 15;
    At(p, x, y, {43, 224}, [&] { Strip(p, 1, s); });
  }
  GroupFrame(p, QRect(page0 + QPoint(790, 20), QSize(162, 80)), QStringLiteral("High-Pass Filter"));
  PanelLabel(p, page0.x() + 800, page0.y() + 46, QStringLiteral("Frequency"));
  At(p, page0.x() + 796, page0.y() + 48, HorizontalSize(1), [&] {
    Horizontal(p, {1, 40, 143, QStringLiteral("47.5"), 136});
  });

  // ---- a second panel: channel faders, horizontal layouts, common faders, knob ----
  const QPoint page1(10, 273);
  p.drawImage(page1, panel);
  At(p, page1.x() + 6, page1.y() + 40, {74, 180},
     [&] { Channel(p, 0, 100, 150, QStringLiteral("100%"), 310, false); });
  At(p, page1.x() + 82, page1.y() + 40, {74, 180},
     [&] { Channel(p, 0, 60, 150, QStringLiteral("60%"), 308, false); });
  At(p, page1.x() + 158, page1.y() + 40, {74, 180},
     [&] { Channel(p, 0, 130, 150, QStringLiteral("180%"), 309, true); });
  At(p, page1.x() + 234, page1.y() + 40, {74, 180},
     [&] { Channel(p, 8, 70, 80, QStringLiteral("70"), 0, false); });
  PanelLabel(p, page1.x() + 20, page1.y() + 30,
             QStringLiteral("Music L  (kinds 0, 0 muted, 0 locked, 8)"));

  GroupFrame(p, QRect(page1 + QPoint(320, 4), QSize(160, 245)), QStringLiteral("Compressor"));
  const Slider compressor[] = {{0, 200, 400, QStringLiteral("-20.0"), 136},
                               {0, 30, 180, QStringLiteral("4.0"), 275},
                               {0, 19, 199, QStringLiteral("10.0"), 271, true},
                               {0, 49, 199, QStringLiteral("500"), 136}};
  const char* compressorLabels[] = {"Threshold", "Ratio (DISCO)", "Attack (locked)", "Release"};
  for (int i = 0; i < 4; ++i) {
    const int y = page1.y() + 30 + i * 55;
    PanelLabel(p, page1.x() + 330, y + 2, QString::fromLatin1(compressorLabels[i]));
    At(p, page1.x() + 324, y, HorizontalSize(0), [&] { Horizontal(p, compressor[i]); });
  }

  GroupFrame(p, QRect(page1 + QPoint(490, 4), QSize(200, 245)), QStringLiteral("Outputs"));
  const Slider outputs[] = {{2, 75, 80, QStringLiteral("75"), 141},
                            {2, 64, 143, QStringLiteral("OFF"), 277},
                            {3, 100, 150, QStringLiteral("100%"), 141, false, 310},
                            {3, 100, 150, QStringLiteral("100%"), 273, false, 308},
                            {4, 40, 63, QStringLiteral("14470"), 273, true}};
  const char* outputLabels[] = {"Level", "High-pass (DISCO)", "Music", "Mic (muted)",
                                "Damping (locked)"};
  for (int i = 0; i < 5; ++i) {
    const int y = page1.y() + 32 + i * 44;
    PanelLabel(p, page1.x() + 500, y - 2, QString::fromLatin1(outputLabels[i]));
    At(p, page1.x() + 500, y, HorizontalSize(outputs[i].hScrollSize),
       [&] { Horizontal(p, outputs[i]); });
  }
  At(p, page1.x() + 700, page1.y() + 60, {162, 28}, [&] { Common(p, 60, false); });
  At(p, page1.x() + 700, page1.y() + 100, {162, 28}, [&] { Common(p, 25, true); });
  PanelLabel(p, page1.x() + 704, page1.y() + 54, QStringLiteral("Common level / muted"));
  At(p, page1.x() + 820, page1.y() + 120, {127, 167}, [&] { Rotary(p, 50, 80); });

  // ---- keys, switches, lamps and drop-downs ----
  int x = 10;
  const int rowTabs = 540;
  for (int id : {159, 160, 385, 164, 166, 386, 168, 172, 175}) {
    Button(p, x, rowTabs, id);
    x += 76;
  }
  x = 700;
  for (int id : {194, 193, 188, 191}) {
    Button(p, x, rowTabs, id);
    x += 62;
  }
  const int rowKeys = 580;
  const int keys[] = {142, 143, 304, 305, 218, 219, 388, 361, 362, 359, 292,
                      293, 380, 381, 196, 197, 378, 379, 198, 199, 216, 217};
  x = 10;
  for (int id : keys) {
    Button(p, x, rowKeys, id);
    x += cache.Size(id).width() + 6;
  }
  const int rowScene = 615;
  x = 10;
  for (int id :
       {284, 283, 280, 299, 296, 285, 282, 281, 298, 297, 289, 286, 291, 312, 317, 389, 392}) {
    Button(p, x, rowScene, id);
    x += cache.Size(id).width() + 5;
  }
  const int rowModes = 650;
  x = 10;
  for (int id = 240; id <= 250; ++id) {
    Button(p, x, rowModes, id);
    x += 86;
  }
  const int rowCombos = 690;
  const DropDown combos[] = {{0, 0}, {0, 2, true},        {1, 1}, {3, 2},      {2, 5, true}, {4, 1},
                             {5, 0}, {6, 3, false, true}, {7, 0}, {7, 9, true}};
  x = 10;
  for (const DropDown& d : combos) {
    At(p, x, rowCombos, DropDownSize(d.showType), [&] { Combo(p, d); });
    x += DropDownSize(d.showType).width() + 8;
  }

  // ---- graph markers on a stretch of the graph background ----
  const QRect graph(10, 722, 960, 34);
  DrawSkinImage(p, 303, graph.x(), graph.y(), 0, graph.width(), graph.height());
  x = graph.x() + 20;
  for (int id = 342; id <= 358; ++id) {
    DrawSkinImage(p, id, x, graph.y() + 9);
    x += 22;
  }
  DrawSkinImage(p, 279, x, graph.y() + 11);
  x += 24;
  DrawSkinImage(p, 327, x, graph.y() + 1);
  x += 40;
  DrawSkinImage(p, 330, x, graph.y() - 3, 0, 40, 40);
  x += 48;
  DrawSkinImage(p, 341, x, graph.y() + 1);
  x += 40;
  DrawSkinImage(p, 226, x, graph.y() - 1);
  return image;
}

QImage ContactSheet(const QString& folder, int firstId, int lastId) {
  const SkinImageCache cache(folder.endsWith(QLatin1Char('/')) ? folder
                                                               : folder + QLatin1Char('/'));
  constexpr int kColumns = 10;
  constexpr int kCellW = 118;
  constexpr int kCellH = 104;
  constexpr int kImageH = 80;
  const int count = lastId - firstId + 1;
  const int rows = (count + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kCellW, rows * kCellH, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0x1E, 0x1F, 0x22));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font = LegendFont(10, false);
  p.setFont(font);
  for (int i = 0; i < count; ++i) {
    const int id = firstId + i;
    const QRect cell((i % kColumns) * kCellW, (i / kColumns) * kCellH, kCellW, kCellH);
    p.setPen(QColor(0x2E, 0x30, 0x34));
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    const QImage* img = cache.Image(id);
    QString caption = QString::number(id);
    if (img != nullptr) {
      QSizeF size = img->size();
      const qreal scale = std::min({1.0, (kCellW - 8) / size.width(), kImageH / size.height()});
      size *= scale;
      const QRectF target(cell.left() + (kCellW - size.width()) / 2,
                          cell.top() + 4 + (kImageH - size.height()) / 2, size.width(),
                          size.height());
      p.drawImage(target, *img);
      caption += QStringLiteral("  %1x%2").arg(img->width()).arg(img->height());
    } else {
      caption += QStringLiteral("  missing");
    }
    p.setPen(img != nullptr ? Rgb(skin::kLabel) : Rgb(skin::kRed));
    p.drawText(QRect(cell.left(), cell.bottom() - 17, kCellW, 16), Qt::AlignCenter, caption);
  }
  return sheet;
}

}  // namespace halvo::skingen
